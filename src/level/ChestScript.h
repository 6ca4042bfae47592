#pragma once
#include "arsenal/weapons/WeaponType.h"
#include "level/HoppingChest.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "windows/LockedChestRarity.h"

namespace korvath {

class Animator;
class AudioClip;
class CharacterController;
class GameObject;

/// A chest that hops along the road and opens when the hero touches it: it throws out its coins and hands him a
/// weapon drawn from his set. A locked chest is not opened on the road but sent to the chest slots instead.
class ChestScript final : public HoppingChest {
 public:
  /// (chest, opener, drawn weapon); `None` when the hero has no real weapon to draw.
  static inline Event<ChestScript&, CharacterController&, WeaponType> Opened;

  bool IsTowerChest = false;
  bool IsGiftTowerChest = false;
  int Coins = 5;

  void Open(CharacterController& hero);
  bool IsLockedChest() const { return _isLockedChest; }
  LockedChestRarity Rarity() const { return _rarity; }

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void Start() override;
  void OnHop() override;
  void OnLanded() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void HeroTouched(GameObject& other);
  void OpenLocked();
  WeaponType DrawWeapon(CharacterController& hero) const;

  Ref<Animator> _anim;
  Ref<AudioClip> OpenSound;
  bool _isLockedChest = false;
  LockedChestRarity _rarity{};
  Ref<GameObject> _lightEffect;
};

}  // namespace korvath
