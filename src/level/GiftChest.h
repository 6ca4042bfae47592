#pragma once
#include "level/HoppingChest.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Animator;
class AudioClip;

/// The big gift chest of a rescue: it hops where it stands until the rescue ends (or the hero touches it) and
/// then throws out its big coins. Once it has been on screen and left it, it goes as soon as it is far enough
/// from the road.
class GiftChest final : public HoppingChest {
 public:
  bool Drop = false;
  int CoinsNum = 10;

  void Open();
  void Destr();

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void FixedUpdate() override;
  void OnHop() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnCollisionStay2D(const Collision2D& collision) override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;
  void HeroTouched();
  void PlaySound(const Ref<AudioClip>& clip);

  Ref<Animator> _anim;
  Ref<AudioClip> JumpSound;
  Ref<AudioClip> OpenSound;
  int _coinValue = 1;
  bool _isVisible = false;
  bool _toDestroy = false;
};

}  // namespace korvath
