/*
 * Answers the two questions the chest data leaves open: how strongly a kind spawns in a given
 * phase, and which helmet it gives. The rest is plain data filled in by Describe.
 */
#include "windows/LockedChestDescription.h"

#include "core/data/GameDataCharacters.h"
#include "platform/content/Fields.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Random.h"
#include "round/CharacterController.h"
#include "round/GameController.h"

namespace korvath {

float LockedChestDescription::PhaseCoef() const { return PhaseCoef(GameController::Phase().Value()); }

float LockedChestDescription::PhaseCoef(int phase) const {
  // With three coefficients, phases 0 to 2 read the table, and -1 or 3 gives 0.
  if (phase < 0 || static_cast<size_t>(phase) >= _phaseSpawnCoefs.size()) return 0;
  return _phaseSpawnCoefs[static_cast<size_t>(phase)];
}

Ref<CharacterController> LockedChestDescription::TryGetNewHelmet() const {
  std::vector<Ref<CharacterController>> uncollected;
  // Unset entries are skipped along with collected ones, so a draw from this list always yields a
  // helmet.
  for (const Ref<CharacterController>& helmet : _helmets)
    if (helmet && !GameData::Characters::IsCollected(helmet->Id)) uncollected.push_back(helmet);
  if (uncollected.empty()) return GetRandomHelmet();
  // Relies on Range leaving out its upper end: with three candidates the index is 0, 1 or 2. The
  // list is known not to be empty here.
  return uncollected[static_cast<size_t>(Random::Range(0, static_cast<int>(uncollected.size())))];
}

Ref<CharacterController> LockedChestDescription::GetRandomHelmet() const {
  if (_helmets.empty()) return nullptr;
  return _helmets[static_cast<size_t>(Random::Range(0, static_cast<int>(_helmets.size())))];
}

void LockedChestDescription::Describe(Fields& fields) {
  fields("_type", _type);
  fields("_title", _title);
  fields("_titleShort", _titleShort);
  fields("_chestSprite", _chestSprite);
  fields("_chestTemplate", _chestTemplate);
  fields("_unlockPrice", _unlockPrice);
  fields("_unlockTime", _unlockTime).AtLeast(0);
  fields("_helmets", _helmets);
  fields("_starsCount", _starsCount).AtLeast(0);
  fields("_spawnDelay", _spawnDelay).Above(0);
  fields("_spawnProbability", _spawnProbability).Range(0, 100);
  fields("_phaseSpawnCoefs", _phaseSpawnCoefs).NotEmpty();
  fields("_openAnimation", _openAnimation);
  fields("_worldName", _worldName);
}

}  // namespace korvath
