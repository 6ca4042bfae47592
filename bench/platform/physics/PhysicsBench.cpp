// One physics step of a busy screen: two blocks of terrain, the hero, a dozen orcs, coins as triggers and a few
// knocked-about crates, all awake; the step includes the contact and trigger books and the hooks' delivery.
#include <benchmark/benchmark.h>

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/Terrain.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace korvath {
namespace {

void Body(glm::vec2 at, glm::vec2 size, bool fighter) {
  GameObject& object = GameObject::Create("Body");
  object.GetTransform().SetPosition2(at);
  auto& body = object.AddComponent<Rigidbody2D>();
  body.SetFreezeRotation(fighter);
  body.SetSleepingAllowed(!fighter);
  body.SetGravityScale(3);
  object.AddComponent<BoxCollider2D>().SetSize(size);
}

void BM_PhysicsStep(benchmark::State& state) {
  for (float origin : {0.0f, 40.0f}) {
    GameObject& ground = GameObject::Create("Ground");
    ground.GetTransform().SetPosition2({origin, 0});
    ground.AddComponent<Terrain>().SetOutline(
        {{0, 0}, {8, 0}, {8, 1.5f}, {14, 1.5f}, {16, 0}, {22, 0}, {22, -3}, {26, -3}, {26, 0}, {40, 0}});
  }
  Body({2, 1}, {1, 0.95f}, true);
  for (int i = 0; i < 12; ++i) Body({5.0f + i * 6, 3}, {1, 1.3f}, true);
  for (int i = 0; i < 6; ++i) Body({10.0f + i * 9, 6}, {0.8f, 0.8f}, false);
  for (int i = 0; i < 30; ++i) {
    GameObject& coin = GameObject::Create("Coin");
    coin.GetTransform().SetPosition2({3.0f + i * 2.5f, 2});
    coin.AddComponent<CircleCollider2D>().SetIsTrigger(true);
  }
  for (int i = 0; i < 50; ++i) Physics2D::Simulate();  // settled
  for (auto _ : state) Physics2D::Simulate();
  Scene::Unload(false);
  Scene::CarryOutDestruction();
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvath
