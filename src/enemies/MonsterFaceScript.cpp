#include "enemies/MonsterFaceScript.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/support/Random.h"

namespace korvath {

KORVATH_COMPONENT(MonsterFaceScript);

namespace {
constexpr float kLifetime = 5;
constexpr float kLift = 200;
}  // namespace

void MonsterFaceScript::Start() {
  // The piece is authored on its orc; it leaves it to fly on its own, as a knocked-off helmet does.
  GetTransform().SetParent(nullptr, true);
  Destroy(GetGameObject(), kLifetime);
  if (auto* body = GetComponent<Rigidbody2D>()) {
    body->AddTorque(static_cast<float>(Random::Range(-700, 700)));
    body->AddForce({static_cast<float>(Random::Range(-600, 600)), kLift});
  }
}

}  // namespace korvath
