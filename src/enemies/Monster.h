#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "enemies/DeathType.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routines.h"
#include "round/Unit.h"

namespace korvath {

class Animator;
class AudioClip;
class AudioSource;
class BoxCollider2D;
class Collider2D;
class DeathEffect;
class DialogScript;
class GameObject;
class HelmScript;
class Rigidbody2D;
class Sprite;
class SpriteRenderer;
class TntScript;
struct OrcSpeech;
class Transform;
class WitchDoctorComponent;
struct Collision2D;

/// An orc on the road. It hops in place in a fixed cycle (wait on the ground, push, jump, hover at the top, drop,
/// land), crushes the hero when it lands on his head, makes a dashing hero attack it when he runs into its side,
/// and takes damage from weapons, spells, followers and explosions. It owns its hit points, its shield phases, its
/// helmet, an optional TNT barrel, its sheep form, its speech bubbles and its own death: the event `Died`, the coin
/// drop, the helmet knock-off and the death effect that the hero's helmet chooses.
///
/// Every kind of orc is a template that sets these fields and adds small companion parts (helmet, spikes, hand
/// weapon, flail head, witch doctor, ...). A dead monster keeps hopping with its last force until its death
/// effect ends the body.
class Monster : public Unit {
 public:
  /// Raised once per monster, before its death effect runs: the monster, the source (or null) and what killed it.
  static inline Event<Monster&, GameObject*, DeathType> Died;

  // Cycle state; the spawner may preset the jump state before the monster starts.
  float VertForce = 0;
  float JumpTime = 0;
  float HitPoints = 1;
  float PushTime = 0;
  /// Jump forces used in turn, one per jump.
  std::vector<float> Series;
  int SeriesPhase = 0;
  bool isGrounded = false;
  float HoverTimeout = 0;
  bool IsDead = false;
  /// Set by the death effect once the body is gone; further damage is ignored.
  bool IsDisappeared = false;
  float HitedTimer = 0;
  /// The master switch of the movement cycle.
  bool IsJumping = true;
  bool ShieldOn = false;
  int Coins = 0;
  bool IsBoss = false;
  float DetonateTimeout = 0;
  glm::vec2 CombatSpeed{0, 0};

  // Parts authored on the template.
  Ref<GameObject> FatalityObj;
  Ref<AudioClip> JumpSound;
  Ref<GameObject> Shield;
  /// Per entry of `Series`: true where the shield is down for that jump.
  std::vector<char> NonShieldPhase;
  Ref<GameObject> Flash;
  Ref<TntScript> TnT;
  Ref<GameObject> AxeWeapon;
  Ref<GameObject> ClubWeapon;
  Ref<DialogScript> Dialog;
  /// Where bubbles appear; projectiles stick to it (to the monster itself when it is missing).
  Ref<GameObject> Mouth;
  Ref<Transform> LcTransform;
  Ref<DialogScript> NewDialog;
  Ref<Sprite> SheepSprite;
  Ref<AudioClip> SheepSound;
  Ref<HelmScript> Helm;

  // Read-only properties.
  Animator* FlashAnimator() const { return _flashAnimator.Get(); }
  bool IsArmed() const { return AxeWeapon || ClubWeapon; }
  bool IsHairy() const { return _isHairy; }
  bool IsBig() const { return _isBig; }
  bool HasHelmet() const { return static_cast<bool>(Helm); }
  bool HasShield() const { return static_cast<bool>(Shield); }
  bool IsSkeleton() const { return _isSkeleton; }
  bool IsSheep() const { return _isSheep; }
  bool IsSleeping() const { return _isSleeping; }
  /// The longest rest between two hops, in seconds.
  void SetGroundedTimeout(float seconds) { _groundedTimeout = seconds; }
  korvath::SpriteRenderer* SpriteRenderer() const { return _spriteRenderer.Get(); }
  /// The transform that stuck projectiles attach to: the mouth, or the monster itself.
  Transform& StickTransform() const;

  // Operations.
  void ReceiveDamage(GameObject* source, WeaponType weaponType, float damageAmount) override;
  void Death(GameObject* source, WeaponType weaponType);
  void FallDeath(GameObject* source);
  void Combat();
  void Detonate();
  void ToDestroy();
  void TurnToSheep();
  void Mockery();
  void FrontHit();
  void BecameVisible();
  void BecameInvisible();

  void Describe(Fields& fields) override;

  /// The helmet ids whose heroes give their kills a death effect of their own.
  using DeathEffectFactory = std::function<DeathEffect*(Monster&)>;
  /// Helmet id to the death effect its kills get; an id not listed gets the default.
  static const std::map<std::string, DeathEffectFactory, std::less<>>& HelmetDeathEffects();

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  friend class MonsterSpawner;  // presets the hop state of the orc it makes

  void Update() override;
  void OnDestroy() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnCollisionStay2D(const Collision2D& collision) override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;

  void Jump();
  void Push();
  void Grounded();
  void MonsterTaunt();
  void KillerMockery();
  void LastCry();
  void DropCoin();
  void BreackSleep();
  void WideEyesBlink();
  void WideOpeneyes();
  DeathEffect& ChooseDeathEffect();
  OrcSpeech Speech();
  void PlayClip(const AudioClip* clip);
  void WhiteParticles();

  bool _jumping = false;
  bool _isHealthScaled = false;
  float _additionalScaledBase = 0;
  bool _pushing = false;
  float _curPushTime = 0;
  float _groundedTimeout = 0;
  float _groundedTimer = 0;
  bool _hover = false;
  bool _drop = false;
  float _hoverTimer = 0;
  bool _isHit = false;
  bool _isPressing = false;
  bool _isDetonating = false;
  float _detonateTimer = 0;
  float _speechTimer = 0;
  float _speechTimeout = 3;
  bool _toDestroy = false;
  float _toDestroyTimer = 0;
  bool _isCombat = false;
  bool _isSheep = false;
  Ref<GameObject> _hat;
  Ref<GameObject> _wideEyes;
  Ref<GameObject> _closedEyes;
  Ref<GameObject> _sleepingParticles;
  bool _isSleeping = false;
  bool _isBig = false;
  bool _isHairy = false;
  bool _isSkeleton = false;
  bool _isBaloonJump = false;
  Ref<korvath::SpriteRenderer> _spriteRenderer;
  Ref<Collider2D> _selfDeathTrigger;
  glm::vec2 _centerOfMass{0, 0};
  Ref<GameObject> _flail;
  Ref<GameObject> _flail2;
  Ref<WitchDoctorComponent> _witchDoctor;

  Ref<Transform> _transform;
  Ref<Animator> _animator;
  Ref<Rigidbody2D> _rigidbody;
  Ref<BoxCollider2D> _boxCollider;
  Ref<AudioSource> _audioSource;
  Ref<Animator> _flashAnimator;
  RoutineHandle _wideEyesHandle;
};

}  // namespace korvath
