// A busy frame: 2,000 animated sprites, 2,000 particles and 200 physics bodies, one whole frame of the frame
// loop (updates, animators, physics steps, particles, visibility) plus gathering, sorting and batching the
// drawing. Measured without sending the draw calls, which is our own CPU time, and with them sent to the GPU
// renderer (on a machine without a GPU that includes the driver drawing in software).
#include <benchmark/benchmark.h>

#include "platform/animation/AnimationLibrary.h"
#include "platform/animation/Animator.h"
#include "platform/content/Assets.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Display.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SpriteAtlas.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace korvath {
namespace {

constexpr int kSprites = 2000;
constexpr int kParticleSystems = 20;
constexpr int kParticlesEach = 100;
constexpr int kBodies = 200;

constexpr const char* kClips = R"(<animations>
<clip name="bob" length="1" loop="true">
  <track property="position.y"><key time="0" value="0" interpolation="smooth"/><key time="0.5" value="0.3" interpolation="smooth"/><key time="1" value="0"/></track>
  <track property="scale"><key time="0" value="1 1"/><key time="0.5" value="1.1 0.9"/><key time="1" value="1 1"/></track>
  <track property="sprite"><key time="0" value="orcs/plain"/><key time="0.5" value="pickups/coin_0"/></track>
</clip>
<controller name="bob"><state name="Bob" clip="bob"/></controller>
</animations>)";

struct World {
  World() {
    display = Display::Open({"bench", {1280, 720}, true, true});
    SpriteAtlas::Get().LoadFolder(KORVATH_CONTENT_DIR "/art");
    AnimationLibrary::Get().LoadText(kClips, "bench.xml");
    GameObject& eye = GameObject::Create("Camera");
    camera = &eye.AddComponent<Camera>();
    camera->SetOrthographicSize(6);
    auto* controller = Assets::Load<AnimatorController>("bob");
    Sprite* sprite = SpriteAtlas::Get().Find("orcs/plain");
    for (int i = 0; i < kSprites; ++i) {
      GameObject& object = GameObject::Create("Orc");
      // Most in view, spread over a few depths as scenery and actors are.
      object.GetTransform().SetPosition({(i % 50) * 0.42f - 10.5f, (i / 50) * 0.3f - 6, float(i % 4)});
      object.AddComponent<SpriteRenderer>().SetSprite(sprite);
      object.AddComponent<Animator>().SetController(controller);
    }
    PhysicsSystem::Install();
    GameObject& floor = GameObject::Create("Floor");
    floor.GetTransform().SetPosition({0, -5.5f, 0});
    floor.AddComponent<BoxCollider2D>().SetSize({40, 1});
    Sprite* crate = SpriteAtlas::Get().Find("pickups/chest_closed");
    for (int i = 0; i < kBodies; ++i) {
      GameObject& object = GameObject::Create("Crate");
      object.GetTransform().SetPosition({(i % 40) * 0.5f - 10, (i / 40) * 1.2f - 4, -0.5f});
      object.AddComponent<Rigidbody2D>();
      object.AddComponent<BoxCollider2D>().SetSize({0.4f, 0.4f});
      object.AddComponent<SpriteRenderer>().SetSprite(crate);
    }
    for (int i = 0; i < kParticleSystems; ++i) {
      GameObject& object = GameObject::Create("Embers");
      object.GetTransform().SetPosition({i - 10.0f, 0, -1});
      auto& particles = object.AddComponent<ParticleSystem>();
      particles.SetSprite(SpriteAtlas::Get().Find("fx/spark"));
      particles.SetLifetime({1e6f, 1e6f});  // alive for the whole run
      particles.SetRate(0);
      particles.SetMaxParticles(kParticlesEach);
      particles.SetSpeed({0, 0.02f});  // they keep moving but stay in view for the whole run
      particles.Emit(kParticlesEach);
    }
  }
  Display* display;
  Camera* camera;
};

World& TheWorld() {
  static World world;
  return world;
}

void Frame(benchmark::State& state, bool submit) {
  World& world = TheWorld();
  if (!world.display) {
    state.SkipWithError("no display");
    return;
  }
  Graphics& graphics = Graphics::Get();
  graphics.Draw(false);  // the atlas is drawn at the screen's density before the first frame
  graphics.SetDrawing(submit);
  DrawList list;
  for (auto _ : state) {
    FrameLoop::RunFrame(1.0 / 60);
    if (!submit) {
      list.Begin(world.camera->GetView(), true);
      graphics.Collect(list.GetView(), list);
      benchmark::DoNotOptimize(list.Flush(nullptr));
    }
  }
  graphics.SetDrawing(true);
  state.counters["draw_calls"] = submit ? graphics.LastDrawCalls() : list.DrawCalls();
  state.counters["items"] = static_cast<double>(submit ? graphics.LastItemCount() : list.ItemCount());
  state.counters["particles"] = static_cast<double>(kParticleSystems * kParticlesEach);
}

void BM_FrameOwnCpu(benchmark::State& state) { Frame(state, false); }
void BM_FrameWithGpuSubmit(benchmark::State& state) { Frame(state, true); }
BENCHMARK(BM_FrameOwnCpu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWithGpuSubmit)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvath

namespace korvath {
namespace {

// Drawing every sprite of the art into pages, as a change of window size class does.
void BM_RasteriseArt(benchmark::State& state) {
  SpriteAtlas& atlas = SpriteAtlas::Get();
  atlas.LoadArt();
  float density = 60;
  for (auto _ : state) {
    density = density > 100 ? 60 : density * 1.2f;  // a new size class every time
    atlas.SetDensity(density, density / 60);
    atlas.Rasterise();
  }
  state.counters["sprites"] = static_cast<double>(atlas.SpriteCount());
  state.counters["pages"] = atlas.PageCount();
}
BENCHMARK(BM_RasteriseArt)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace korvath
