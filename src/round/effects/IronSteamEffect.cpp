/*
 * Drives a particle rate from two sides: a combo change can raise it but not lower it, and Update
 * lets it sink.
 */
#include "round/effects/IronSteamEffect.h"

#include <algorithm>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/time/Time.h"
#include "ui/Combo.h"

namespace korvath {

KORVATH_COMPONENT(IronSteamEffect);

void IronSteamEffect::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_particleSystem", _particleSystem);
  fields("_maxEmissionRate", _maxEmissionRate).AtLeast(0);
  fields("_minEmissionRate", _minEmissionRate).AtLeast(0);
}

void IronSteamEffect::Awake() { Combo::Points().Changed.Add(this, &IronSteamEffect::ComboPointsOnChanged); }
void IronSteamEffect::OnDestroy() { Combo::Points().Changed.Remove(this, &IronSteamEffect::ComboPointsOnChanged); }

void IronSteamEffect::ComboPointsOnChanged(int points) {
  if (!_particleSystem) return;
  // With the defaults 1 and 10, 4 points ask for a rate of 5, and 9 or more for the full 10.
  const float rate = std::min(static_cast<float>(points) + _minEmissionRate, _maxEmissionRate);
  // The max keeps a combo that falls to 0 from cutting the steam at once.
  _particleSystem->SetRate(std::max(_particleSystem->Rate(), rate));
}

void IronSteamEffect::Update() {
  // A third of a unit a second: from 10 down to 1 takes 27 seconds.
  if (_particleSystem)
    _particleSystem->SetRate(std::max(_minEmissionRate, _particleSystem->Rate() - Time::DeltaTime() / 3));
}

}  // namespace korvath
