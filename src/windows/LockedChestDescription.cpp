#include "windows/LockedChestDescription.h"

#include "platform/content/Fields.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/GameObject.h"
#include "round/GameController.h"

namespace korvath {

float LockedChestDescription::PhaseCoef() const { return PhaseCoef(GameController::Phase().Value()); }

float LockedChestDescription::PhaseCoef(int phase) const {
  if (phase < 0 || static_cast<size_t>(phase) >= _phaseSpawnCoefs.size()) return 0;
  return _phaseSpawnCoefs[static_cast<size_t>(phase)];
}

void LockedChestDescription::Describe(Fields& fields) {
  fields("_type", _type);
  fields("_title", _title);
  fields("_titleShort", _titleShort);
  fields("_chestSprite", _chestSprite);
  // TODO(level): required once the in-level locked chests exist.
  fields("_chestTemplate", _chestTemplate).Optional();
  fields("_unlockPrice", _unlockPrice);
  fields("_unlockTime", _unlockTime).AtLeast(0);
  fields("_starsCount", _starsCount).AtLeast(0);
  fields("_spawnDelay", _spawnDelay).Above(0);
  fields("_spawnProbability", _spawnProbability).Range(0, 100);
  fields("_phaseSpawnCoefs", _phaseSpawnCoefs).NotEmpty();
  fields("_openAnimation", _openAnimation);
  fields("_worldName", _worldName);
}

}  // namespace korvath
