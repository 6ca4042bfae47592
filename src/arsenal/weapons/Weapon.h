#pragma once
#include <string>

#include <glm/vec3.hpp>

#include "arsenal/weapons/WeaponType.h"
#include "core/Observable.h"
#include "platform/content/TextKey.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/support/Color.h"

namespace korvath {

class AudioSource;
class CharacterController;
class GameObject;
class Sprite;
class WastedWeapon;

/// The base of every weapon the hero carries. One object per kind rides under the hero's weapons controller; one
/// of them is held at a time. The level is 0 until the weapon is found in the round; every further find raises it
/// up to the length of the weapon's level table, whose row Level - 1 the weapon reads whenever it acts. A weapon
/// shows its held look while held and its carried look while found but not held, and drops debris when the hero
/// dies.
class Weapon : public Component {
 public:
  CharacterController* Owner() const { return _owner.Get(); }
  /// Listen through `Changed`; only the controller and the weapon's start change it.
  Observable<int>& Level() { return _level; }
  const Observable<int>& Level() const { return _level; }
  Observable<bool>& IsActive() { return _isActive; }
  const Observable<bool>& IsActive() const { return _isActive; }
  Sprite* WeaponPaletteIcon() const { return _weaponPaletteIcon.Get(); }
  Sprite* WeaponAcquisitionIcon() const { return _weaponAcquisitionIcon.Get(); }
  const TextKey& LocalizationKey() const { return _localizationKey; }

  virtual int MaxLevel() const = 0;
  virtual WeaponType Type() const = 0;

  /// Binds the weapon to its hero; an override calls this first, then subscribes to what sets it off.
  virtual void Initialize(CharacterController& owner);
  /// Fires or swings the weapon.
  virtual void Use() = 0;
  /// Hides both looks and leaves debris at `position`.
  virtual void Drop(glm::vec3 position);
  /// Tints every sprite of both looks that is active in the scene now.
  virtual void AdjustColor(Color color);

  void Describe(Fields& fields) override;

 protected:
  void Start() override;
  void OnDestroy() override;

  /// The level row index; weapons act only at a level of 1 or more.
  int Row() const { return _level.Value() - 1; }
  /// Plays `source` unless sound effects are off.
  static void PlaySound(AudioSource* source);

 private:
  friend class WeaponsController;

  void OwnerOnDied(CharacterController& hero);
  void OwnerOnRevived(CharacterController& hero);
  void IsActiveOnChanged(bool value);

  Ref<Sprite> _weaponPaletteIcon;
  Ref<Sprite> _weaponAcquisitionIcon;
  TextKey _localizationKey;
  Ref<GameObject> _active;
  Ref<GameObject> _backpacked;
  Ref<WastedWeapon> _wastedWeapon;
  int _initialLevel = 0;
  Ref<CharacterController> _owner;
  Observable<int> _level{0};
  Observable<bool> _isActive{false};
};

}  // namespace korvath
