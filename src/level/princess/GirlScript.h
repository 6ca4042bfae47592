#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Animator;
class AudioClip;
class DialogScript;
class GameObject;
class ParticleSystem;
class Rigidbody2D;

/// The princess in the world: a small hopper. The captive one at the end of her rescue block cries and calls for
/// help in a speech bubble on every second hop; the saved one at home hops happily, sends up hearts and keeps
/// changing faces between rounds. Running into her side hits the hero once; coming down on his head is a blow
/// from above. Her forces and timings are authored per object.
class GirlScript final : public Component {
 public:
  float VertForce = 500;
  float JumpTime = 0;
  float HitPoints = 1;
  float PushTime = 0.5f;
  float CurPushTime = 0;
  std::vector<float> Series;
  int SeriesPhase = 0;
  bool isGrounded = false;
  bool Hover = false;
  bool Drop = false;
  float HoverTimeout = 0.2f;
  float HoverTimer = 0;
  Ref<AudioClip> JumpSound;
  bool IsJumping = true;
  Ref<GameObject> Flash;
  Ref<DialogScript> Dialog;
  Ref<GameObject> Mouth;
  Ref<ParticleSystem> WhiteParticles;

  bool IsSaved() const { return _isSaved; }
  bool IsCrying() const { return _isCrying; }
  /// The face shown now, or null.
  GameObject* ShownFace() const;

  /// Happy for a while, marked saved, one heart.
  void Saved();
  /// Called by name after a repeated rescue: a flash, a burst, and she is gone a second later.
  void TeleportHome();
  void RandomFace();
  void HappyFace();
  void RoundFace();
  void InloveFace();
  void WideEyesFace();
  void SadFace();
  void Destr();

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnCollisionStay2D(const Collision2D& collision) override;
  void Jump();
  void StartHover();
  void CallForHelp();
  void Land();
  void ShowFace(const Ref<GameObject>& face);
  void PlaySound(AudioClip* clip);

  bool _jumping = false;
  bool _pushing = false;
  Ref<Animator> _anim;
  bool _isHited = false;
  Ref<Rigidbody2D> _rigidbody;
  Ref<Animator> _flashAnim;
  bool _isPressing = false;
  bool _isDialogReady = false;
  bool _isCrying = false;
  bool _isSaved = false;
  Ref<ParticleSystem> _heartsParticles;
  Ref<GameObject> _sadFace;
  Ref<GameObject> _happyFace;
  Ref<GameObject> _roundFace;
  Ref<GameObject> _inloveFace;
  Ref<GameObject> _wideEyesFace;
};

}  // namespace korvath
