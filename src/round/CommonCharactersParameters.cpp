/*
 * Loads and checks the shared dash tuning and world tints, and serves them through Get, which the
 * static accessors read. The bounds set while loading keep a dash moving forward and sure to end.
 */
#include "round/CommonCharactersParameters.h"

#include "platform/content/Fields.h"
#include "platform/content/Tables.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_TABLE(CommonCharactersParameters);

void WorldColorParameters::Describe(Fields& fields) {
  fields("_characterColor", _characterColor);
  fields("_weaponColor", _weaponColor);
  fields("_worldName", _worldName);
}

void CommonCharactersParameters::Describe(Fields& fields) {
  fields("_dashAccelerationTime", _dashAccelerationTime).AtLeast(0);
  fields("_dashCruiseTime", _dashCruiseTime).AtLeast(0);
  fields("_dashSpeed", _dashSpeed).Above(0);
  fields("_dashAcceleration", _dashAcceleration).AtLeast(0);
  fields("_dashDeceleration", _dashDeceleration).Above(0);
  fields("_deathSparks", _deathSparks);
  fields("_worldColorParameters", _worldColorParameters);
  fields("_parachute", _parachute).Optional();
}

const CommonCharactersParameters& CommonCharactersParameters::Get() {
  if (const CommonCharactersParameters* loaded = Instance()) return *loaded;
  // Created on first use and deliberately not deleted, so references to it stay valid until the
  // process exits.
  static const CommonCharactersParameters* fallback = new CommonCharactersParameters();
  return *fallback;
}

const WorldColorParameters* CommonCharactersParameters::GetWorldColorParameters(WorldName world) {
  for (const WorldColorParameters& parameters : Get()._worldColorParameters) {
    // Points into the table's own vector: the caller must not delete it or keep it beyond the
    // table's life.
    if (parameters.WorldName() == world) return &parameters;
  }
  return nullptr;
}

}  // namespace korvath
