/*
 * Runs a cool-down clock in Update and spends it in Summon, which places random skeleton copies
 * near the doctor. The list of earlier summons is pruned at the start of Summon, so the limit is
 * measured against skeletons still alive.
 */
#include "enemies/WitchDoctorComponent.h"

#include <glm/vec3.hpp>

#include "enemies/Monster.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/support/Random.h"
#include "platform/time/Time.h"

namespace korvath {

KORVATH_COMPONENT(WitchDoctorComponent);

void WitchDoctorComponent::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_skeletonsPrefs", _skeletonsPrefs).NotEmpty();
  fields("_maxSkeletons", _maxSkeletons).AtLeast(0);
  fields("_spawnCount", _spawnCount).AtLeast(0);
  fields("_spawnCooldown", _spawnCooldown).AtLeast(0);
  fields("_spawnTimeout", _spawnTimeout);
}

void WitchDoctorComponent::Update() { _spawnTimeout += Time::DeltaTime(); }

void WitchDoctorComponent::Summon(int count) {
  // Pruning comes before the cool-down test, so even a refused call leaves SpawnedCount up to
  // date.
  std::erase_if(_spawnedSkeletons, [](const Ref<Monster>& skeleton) { return !skeleton || skeleton->IsDead; });
  if (_spawnTimeout < _spawnCooldown) return;
  // The clock restarts before the limit and batch checks, so a call they turn down still costs a
  // full wait.
  _spawnTimeout = 0;
  // With a limit of 3 and 2 alive, a batch of 3 goes ahead and leaves 5.
  if (_spawnedSkeletons.size() >= static_cast<size_t>(std::max(_maxSkeletons, 0))) return;
  const int batch = count == 0 ? _spawnCount : count;
  if (batch <= 0 || _skeletonsPrefs.empty()) return;
  const glm::vec3 origin = GetTransform().Position();
  for (int i = 0; i < batch; ++i) {
    const Ref<Monster>& skeleton =
        _skeletonsPrefs[static_cast<size_t>(Random::Range(0, static_cast<int>(_skeletonsPrefs.size())))];
    // An empty slot uses up its turn, so the batch may come out smaller.
    if (!skeleton) continue;
    const glm::vec3 offset{Random::Range(1.9f, 2.8f), 0, Random::Range(-0.4f, -0.2f)};
    Monster& summoned = Instantiate(*skeleton, origin + offset);
    summoned.GetTransform().SetRotation(0);
    _spawnedSkeletons.emplace_back(summoned);
  }
}

}  // namespace korvath
