/*
 * Finds the tintable renderers under one object and hands them to DayNightController's static add
 * and remove calls. Each collection drops tagged items first. What was handed over at Awake or
 * OnEnable is remembered in Ref lists: particle systems and trails are given back in OnDestroy,
 * sprites and meshes in OnDisable. SeekNewChilds collects again and passes on just what those
 * lists lack.
 */
#include "level/DayNightSpritesController.h"

#include <algorithm>

#include "level/DayNightController.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/TrailRenderer.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(DayNightSpritesController);

namespace {

constexpr const char* kIgnoreTag = "IgnoreDayCycle";

// The tag is checked on the item's own object, not on its parents, so an untagged child below a
// tagged object is still collected.
template <class T>
std::vector<T*> Collect(const GameObject& object) {
  std::vector<T*> found = object.GetComponentsInChildren<T>(true);
  std::erase_if(found, [](T* item) { return item->GetGameObject().CompareTag(kIgnoreTag); });
  return found;
}

// Skips refs whose Get gives null, so the remove calls receive no null pointers for items that
// went away since they were registered.
template <class T>
std::vector<T*> Live(const std::vector<Ref<T>>& refs) {
  std::vector<T*> live;
  for (const Ref<T>& ref : refs)
    if (T* item = ref.Get()) live.push_back(item);
  return live;
}

// Edits its own copy of the found list, comparing by pointer: found {a, b, c} against known {a, c}
// leaves {b}.
template <class T>
std::vector<T*> Unknown(std::vector<T*> found, const std::vector<Ref<T>>& known) {
  std::erase_if(found, [&](T* item) {
    return std::any_of(known.begin(), known.end(), [&](const Ref<T>& ref) { return ref.Get() == item; });
  });
  return found;
}

template <class T>
std::vector<Ref<T>> Refs(const std::vector<T*>& items) {
  return {items.begin(), items.end()};
}

}  // namespace

std::vector<SpriteRenderer*> DayNightSpritesController::CollectSprites() const {
  return Collect<SpriteRenderer>(GetGameObject());
}
std::vector<MeshRenderer*> DayNightSpritesController::CollectMeshes() const {
  return Collect<MeshRenderer>(GetGameObject());
}
std::vector<ParticleSystem*> DayNightSpritesController::CollectParticles() const {
  return Collect<ParticleSystem>(GetGameObject());
}
std::vector<TrailRenderer*> DayNightSpritesController::CollectTrails() const {
  return Collect<TrailRenderer>(GetGameObject());
}

void DayNightSpritesController::Awake() {
  const auto particles = CollectParticles();
  const auto trails = CollectTrails();
  _particleSystems = Refs(particles);
  _trailRenderers = Refs(trails);
  DayNightController::AddTintableParticleSystems(particles);
  DayNightController::AddTrailRenderers(trails);
}

// The hierarchy is walked afresh on every enable and the lists are replaced, so children added
// while this was disabled are included.
void DayNightSpritesController::OnEnable() {
  const auto sprites = CollectSprites();
  _sprites = Refs(sprites);
  DayNightController::AddTintableSpriteRenderers(sprites);
  const auto meshes = CollectMeshes();
  _meshes = Refs(meshes);
  DayNightController::AddTintableMeshRenderers(meshes);
}

// Uses the lists stored at enable rather than a new walk, so a child moved out from under the
// object meanwhile is still taken off.
void DayNightSpritesController::OnDisable() {
  DayNightController::RemoveTintableSpriteRenderers(Live(_sprites));
  DayNightController::RemoveTintableMeshRenderers(Live(_meshes));
}

void DayNightSpritesController::OnDestroy() {
  DayNightController::RemoveTintableParticleSystems(Live(_particleSystems));
  DayNightController::RemoveTrailRenderers(Live(_trailRenderers));
}

void DayNightSpritesController::SeekNewChilds() {
  if (auto sprites = Unknown(CollectSprites(), _sprites); !sprites.empty())
    DayNightController::AddTintableSpriteRenderers(sprites);
  if (auto meshes = Unknown(CollectMeshes(), _meshes); !meshes.empty())
    DayNightController::AddTintableMeshRenderers(meshes);
  if (auto particles = Unknown(CollectParticles(), _particleSystems); !particles.empty())
    DayNightController::AddTintableParticleSystems(particles);
  if (auto trails = Unknown(CollectTrails(), _trailRenderers); !trails.empty())
    DayNightController::AddTrailRenderers(trails);
}

}  // namespace korvath
