/*
 * RequestChest takes a request through gates in turn: enough sessions played, 40 s since the last
 * chest, a table to read. After that either the tutorial roll or one roll over the current world's
 * kinds decides. Both end in the same helper, which stamps the time the next request is measured
 * against, so a refusal costs no waiting.
 */
#include "level/LockedChestsSpawner.h"

#include <algorithm>

#include "core/data/GameDataLockedChests.h"
#include "core/settings/GameSettings.h"
#include "level/LevelController.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Random.h"
#include "platform/time/Time.h"
#include "platform/time/TrustedClock.h"
#include "windows/LockedChestsDescriptions.h"

namespace korvath {

KORVATH_COMPONENT(LockedChestsSpawner);

namespace {

constexpr double kMinSecondsBetweenChests = 40;
constexpr double kMinSecondsSinceKindSpawned = 300;

}  // namespace

void LockedChestsSpawner::Describe(Fields& fields) {
  fields("_minRequiredSession", _minRequiredSession).AtLeast(0);
  fields("_maxTutorialChestsCount", _maxTutorialChestsCount).AtLeast(0);
}

GameObject* LockedChestsSpawner::RequestChest() {
  if (GameSettings::GameSessionsAmount() < _minRequiredSession) return nullptr;
  if (Time::Now() - _previousSpawnTimestamp < kMinSecondsBetweenChests) return nullptr;
  const LockedChestsDescriptions* table = LockedChestsDescriptions::Instance();
  if (!table) return nullptr;

  // The stamp moves only when a template is there, so a kind without one does not hold up later
  // requests.
  auto handOut = [this](const LockedChestDescription& description) -> GameObject* {
    GameObject* chest = description.ChestTemplate().Get();
    if (chest) _previousSpawnTimestamp = Time::Now();
    return chest;
  };

  // While tutorial chests are still owed, a failed roll ends the request and the world's kinds are
  // not tried.
  if (GameData::LockedChests::GetGatheredLockedChestsCountByRarity(LockedChestRarity::Tutorial) <
      _maxTutorialChestsCount) {
    const LockedChestDescription* tutorial = (*table)[LockedChestRarity::Tutorial];
    if (!tutorial) return nullptr;
    if (tutorial->SpawnProbability() > static_cast<float>(Random::Range(0, 100))) return handOut(*tutorial);
    return nullptr;
  }

  // One roll serves all kinds, each taking the next stretch from 0 up: with shares of 10 and 20, a
  // roll of 4 gives the first, 25 the second, 60 nothing.
  const float roll = Random::Range(0.0f, 100.0f);
  const WorldName world = LevelController::CurrentWorldName().Value();
  const DateTime now = TrustedClock::Now();
  double sum = 0;
  for (LockedChestRarity kind : kLockedChestRarities) {
    if (kind == LockedChestRarity::Tutorial) continue;
    const LockedChestDescription* description = (*table)[kind];
    if (!description || description->WorldName() != world) continue;
    const double since = DateTime::TotalSeconds(
        now - GameData::LockedChests::GetPreviousSpawnDateTime(kind, static_cast<float>(description->SpawnDelay())));
    // A delay of 0 or less gives 0 and is not divided by. With delay 1000, probability 20 and
    // phase coefficient 1, 500 s gives a share of 10; 4000 s would give 80 and is capped at 20.
    const double factor =
        since < kMinSecondsSinceKindSpawned || description->SpawnDelay() <= 0 ? 0 : since / description->SpawnDelay();
    const double probability = description->SpawnProbability();
    sum += std::min(factor * description->PhaseCoef() * probability, probability);
    if (roll < sum) return handOut(*description);
  }
  return nullptr;
}

}  // namespace korvath
