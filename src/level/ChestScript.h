#pragma once
#include <glm/vec2.hpp>

#include "arsenal/weapons/WeaponType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "windows/LockedChestRarity.h"

namespace korvath {

class Animator;
class AudioClip;
class CharacterController;
class GameObject;
class Rigidbody2D;

/// A chest that hops along the road and opens when the hero touches it: it throws out its coins and hands him a
/// weapon drawn from his set. A locked chest is not opened on the road but sent to the chest slots instead.
class ChestScript final : public Component {
 public:
  /// (chest, opener, drawn weapon); `None` when the hero has no real weapon to draw.
  static inline Event<ChestScript&, CharacterController&, WeaponType> Opened;

  bool IsTowerChest = false;
  bool IsGiftTowerChest = false;
  float VertForce = 400;
  float JumpTime = 0;
  bool _jumping = false;
  bool _pushing = false;
  float PushTime = 1;
  float CurPushTime = 0;
  bool isGrounded = false;
  bool IsOpen = false;
  bool IsJumping = true;
  int Coins = 5;

  void Open(CharacterController& hero);
  bool IsLockedChest() const { return _isLockedChest; }
  LockedChestRarity Rarity() const { return _rarity; }

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void HeroTouched(GameObject& other);
  void OpenLocked();
  WeaponType DrawWeapon(CharacterController& hero) const;

  Ref<Animator> _anim;
  bool _isHited = false;
  float HitedTimer = 0;
  Ref<AudioClip> OpenSound;
  Ref<Rigidbody2D> _rigidbody;
  bool _isLockedChest = false;
  LockedChestRarity _rarity{};
  Ref<GameObject> _lightEffect;
  bool _isParachuteChest = false;
  glm::vec2 _parachuteMovementVector{0, 0};
};

}  // namespace korvath
