#pragma once
#include <vector>

#include "core/SingletonResourcesAsset.h"
#include "level/WorldName.h"
#include "platform/scene/Ref.h"
#include "platform/support/Color.h"

namespace korvath {

class GameObject;

/// How a world tints the hero when its own lighting must not: the hero's colour, his weapons' colour, and the
/// world it applies to.
struct WorldColorParameters {
  Color _characterColor;
  Color _weaponColor;
  korvath::WorldName _worldName = korvath::WorldName::Summerland;

  Color CharacterColor() const { return _characterColor; }
  Color WeaponColor() const { return _weaponColor; }
  korvath::WorldName WorldName() const { return _worldName; }

  void Describe(Fields& fields);
};

/// The tuning every helmet shares (content/tables/CommonCharactersParameters.xml): the dash's timing and speeds,
/// the sparks of a death, the Downhill parachute, and the per-world tints.
///
/// A dash starts at `DashSpeed`, gains `DashAcceleration` a second until `DashAccelerationTime`, holds until
/// `DashCruiseTime` and then loses `DashDeceleration` a second; it ends once its speed reaches 0, so the
/// deceleration must be positive.
class CommonCharactersParameters final : public SingletonResourcesAsset<CommonCharactersParameters> {
 public:
  static float DashAccelerationTime() { return Get()._dashAccelerationTime; }
  static float DashCruiseTime() { return Get()._dashCruiseTime; }
  static float DashSpeed() { return Get()._dashSpeed; }
  static float DashAcceleration() { return Get()._dashAcceleration; }
  static float DashDeceleration() { return Get()._dashDeceleration; }
  static GameObject* DeathSparks() { return Get()._deathSparks.Get(); }
  static GameObject* Parachute() { return Get()._parachute.Get(); }
  /// The first tint record of `world`, or null.
  static const WorldColorParameters* GetWorldColorParameters(WorldName world);

  void Describe(Fields& fields) override;

 private:
  /// The loaded table; while it is missing, defaults that still end every dash.
  static const CommonCharactersParameters& Get();

  float _dashAccelerationTime = 0.03f;
  float _dashCruiseTime = 0.09f;
  float _dashSpeed = 24;
  float _dashAcceleration = 100;
  float _dashDeceleration = 300;
  Ref<GameObject> _deathSparks;
  std::vector<WorldColorParameters> _worldColorParameters;
  Ref<GameObject> _parachute;
};

}  // namespace korvath
