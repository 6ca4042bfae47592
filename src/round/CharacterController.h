#pragma once
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "arsenal/spells/SpellsData.h"
#include "level/WorldName.h"
#include "platform/content/TextKey.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routines.h"
#include "round/Unit.h"

namespace korvath {

class Animator;
class AudioClip;
class AudioSource;
class ChestScript;
class Collider2D;
class FlyingFollower;
class GameObject;
class Monster;
class ParticleSystem;
class Rigidbody2D;
class Scroll;
class Sprite;
class TrailRenderer;
class Transform;
class Weapon;
class WeaponsController;
struct Collision2D;

/// The hero: the one physics-driven figure the player steers with a single touch. Each helmet is a template that
/// carries one of these with its own looks, sounds, weapon set and tuning; the round director makes the selected
/// helmet's hero when it places him and destroys him at a reset.
///
/// Between taps he hops in place (land, wait `PushTime`, hop); a tap turns the hop into a level dash that
/// accelerates, cruises and brakes, and hands back the vertical speed it took. Each physics step picks exactly one
/// motion mode (cast, dive, power bump, bump, dash, vertical dash, free motion). Contacts land him, slide him down
/// walls and kill him on deadly layers; hazards and monsters call the deaths below. A revive puts him back at the
/// current block, hidden for 1.5 s, then invulnerable for 5 s.
///
/// The body is unit-less in the code: speeds are world units a second, times seconds of game time.
class CharacterController final : public Unit {
 public:
  // Raised for every hero; the argument is the hero.
  /// The last step of each death, after `IsDead` is set.
  static inline Event<CharacterController&> Died;
  /// The last step of a revive, while the hero is still hidden.
  static inline Event<CharacterController&> Revived;
  /// A dash that starts (not a wall jump, a refused dash or a breakthrough).
  static inline Event<CharacterController&> Dashed;
  static inline Event<CharacterController&> Bumped;
  /// Before the spell's `Use`.
  static inline Event<CharacterController&, Scroll&> SpellUsed;

  // Raised for this hero only; the weapons of his own set listen.
  /// After a hop's force and sound.
  Event<CharacterController&> Jumped;
  /// While dashing, after the hit sounds; the monster is null when the princess is the attacker.
  Event<CharacterController&, Monster*> PerformedAttack;
  /// When a bump or power bump ends, after the weapon fired.
  Event<> OnBumpEnds;

  // Authored on the helmet's template.
  /// The text key of the helmet's display name.
  TextKey Name;
  /// The helmet's identifier in the stored data; monsters react to some helmets by it.
  std::string Id;
  /// The upward force of a hop (mass × units / s² for one step).
  float VertForce = 600;
  /// Seconds between landing and the next hop.
  float PushTime = 0.1f;
  /// Length of a bump, seconds.
  float BumpTime = 0.12f;
  /// Horizontal speed of a bump; negative pushes the hero back.
  float BumpSpeed = -12;
  Ref<AudioClip> LandSound;
  /// Hitting and dying.
  Ref<AudioClip> HitSound;
  /// The blood drops.
  Ref<ParticleSystem> WhiteParticles;

  // State that other features read or write.
  /// The vertical speed saved when a dash or breakthrough starts; given back when it or a bump ends.
  float PrevVertSpeed = 0;
  bool IsDashing = false;
  bool IsDead = false;
  /// The x from which the round's distance is measured.
  float StartX = 0;
  /// Hero x minus `StartX`, refreshed at landings, dash ends, each step while sliding and at a scripted walk.
  float Dist = 0;
  Ref<Rigidbody2D> Rigidbody;
  /// Read by the ranged weapons, which hold fire while it is true.
  bool StopShooting = false;
  /// The snow spray while sliding, made by the level when the hero reaches Downhill.
  Ref<ParticleSystem> SnowTrail;
  /// Downhill: set by the sliding trigger, never cleared while the hero lives.
  bool Sliding = false;
  /// Familiars of spells that fly with the hero; the hero only removes entries.
  std::vector<Ref<FlyingFollower>> FlyingFollowers;
  /// The body's velocity, copied each step while sliding (the ice hazards read it).
  glm::vec2 Velocity{0, 0};

  // Properties.
  /// `_previewSprite`, else the sprite of the object's renderer (then kept). Works on templates.
  Sprite* PreviewSprite();
  Transform* CachedTransform() const { return _cachedTransform.Get(); }
  WeaponsController* Weapons() const { return _weapons.Get(); }
  /// The weapons of the helmet's weapon-set template, leaving out `None`. Works on templates.
  std::vector<Weapon*> AvailableWeapons() const;
  int SerializationIndex() const { return _serializationIndex; }
  bool IsJustStanding() const { return _isJustStanding; }
  void SetIsJustStanding(bool standing) { _isJustStanding = standing; }
  bool IsDashingDisabled() const { return _isDashingDisabled; }
  void SetIsDashingDisabled(bool disabled) { _isDashingDisabled = disabled; }
  bool IsInvulnerable() const { return _invulnerability; }
  bool IsRevived() const { return _isRevived; }
  /// The height of his feet when he last landed: the ground he last stood on (none before his first landing).
  std::optional<float> LandingHeight() const { return _landingHeight; }
  Weapon* GetActiveWeapon() const;

  // Motion.
  void OnTouchStarted(const std::vector<GameObject*>& touched);
  void OnTouchFinished();
  /// A horizontal dash, or a wall jump while sliding down a wall.
  void Dash();
  /// A dash of twice the speed that interrupts the active spell when it ends.
  void Breakthrough();
  /// The hop.
  void Jump();
  /// A stronger hop off a wall.
  void WallJump();
  /// A contact holds the hero from below.
  void Ground();
  void RechargeDashLimit();
  void OpenParachute();
  void CloseParachute();
  /// A scripted walk forward; touches are ignored until `StopWalking`.
  void WalkForward();
  void StopWalking();
  void StopMovment();
  void Dive() { _dive = true; }
  void WallSliding() { _wallSlide = true; }
  /// Less than 0.15 s since the last dash ended or the last sliding dash began.
  bool IsJustDashed() const { return _timeAfterDash < 0.15f; }
  /// Downhill: the dashes left before the hero touches the snow again, and whether his parachute is out.
  int SlidingDashesLeft() const { return _slidingDashMaxCount - _curSlidingDashCount; }
  bool IsParachuting() const { return _isParachuting || _isParachuteOpening; }

  // Contacts, deaths and revive.
  /// Only a bomb's blast from a source on the bomb layer kills; every other damage is ignored.
  void ReceiveDamage(GameObject* source, WeaponType weaponType, float damageAmount) override;
  /// A monster touched the hero; `monster` is null for the princess.
  void Attack(Monster* monster);
  void Bump();
  void PowerBump();
  /// Death ahead, only while dashing.
  void FrontHit();
  /// Something landed on the hero.
  void AboveHit();
  void DeathAhead();
  void DeathAbove();
  void SpeedDeath();
  void FallDeath();
  /// A scream and big eyes.
  void CloseToObstacle();
  void ShowBigEyes(bool fast);
  void SlowMo();
  /// Back at the current block (or its revive point), hidden for 1.5 s, then invulnerable for 5 s.
  void Revive();
  /// Alive again where he is.
  void TutorialRevive();
  void SetInvulnerability(float seconds);

  // Weapons, spells and worlds.
  /// An active bomb drops a bomb.
  void HeadJump();
  void UseScroll();
  /// Gives the hero the catalogue entry's spell: a passive one joins the others, an active one replaces the
  /// active spell and shows in the spell display.
  void PickUpScroll(const SpellsData::DictionaryElement& spell);
  Scroll* ActiveScroll() const { return _scroll.Get(); }
  const std::vector<Ref<Scroll>>& PassiveSpells() const { return _passiveSpells; }
  void RemoveScroll();
  void UpdateScrollCooldown();
  void WorldChanged(WorldName world);
  void AdjustColor(WorldName world);
  /// Hidden for 1.5 s, then back 1.5 ahead.
  void AdventuresTeleportation();
  /// A bounce off a mountain orc killed while sliding.
  void DownhillKill();
  void PlayFlash();

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnCollisionStay2D(const Collision2D& collision) override;
  void OnCollisionExit2D(const Collision2D& collision) override;
  void OnTriggerEnter2D(Collider2D& other) override;

  void OnDied(CharacterController& hero);
  /// The princess's "Attack" carries no monster.
  void AttackMessage() { Attack(nullptr); }
  void ChestScriptOnOpened(ChestScript& chest, CharacterController& opener, WeaponType weaponType);

  // One motion mode a step; each returns after setting the velocity.
  void HoldStep(float step);
  /// Makes the entry's spell on the hero and takes it into his spells; null without a template.
  Scroll* GiveSpell(const SpellsData::DictionaryElement& spell);
  void CastStep(float step);
  void DiveStep(float step);
  void BumpStep(float step, bool power);
  void DashStep(float step);
  void EndDash();
  void FreeStep(float step);
  void SlopeControl(float step);
  void VerticalDashStep(float step);
  void EndBump();

  void Contact(const Collision2D& collision);
  /// The steps every death shares: rotation freed, dead, not dashing, not bumping, parachute closed.
  void BecomeDead();
  void RandomSpin(bool push);
  void LastCry();
  void MakeDeathSparks();
  void BloodDrops();
  void Reappear(glm::vec3 position);
  void FireOnDashEnd();
  void FireOnBumpEnd();
  void InterruptBreakthrough();
  void PlaySound(const AudioClip* clip);
  void PlayRandom(const std::vector<Ref<AudioClip>>& clips);
  void SetRotationLocked(bool locked);

  // Tuning and looks authored on the template.
  Ref<Animator> _anim;
  std::vector<Ref<AudioClip>> _jumpSounds;
  std::vector<Ref<AudioClip>> _dashSounds;
  Ref<AudioSource> _audioSource;
  Ref<GameObject> _flashTemplate;
  Ref<Animator> _flashAnim;
  Ref<TrailRenderer> _shortTrail;
  Ref<ParticleSystem> _particalTrail;
  Ref<GameObject> _reviveLight;
  Ref<Sprite> _previewSprite;
  Ref<WeaponsController> _weaponsTemplate;
  int _serializationIndex = 0;
  /// The body's own gravity scale, taken when he starts; a dash and a cast hang level without it.
  float _gravityScale = 3;
  /// Where he started; a revive with no level block to return to comes back here.
  glm::vec3 _startPosition{0, 0, 0};
  /// The depth he was drawn at before his dead body sank into lava; a revive brings him back to it.
  std::optional<float> _depthBeforeSinking;

  // Motion state.
  float _curDashTime = 0;
  float _dashSpeed = 0;
  float _dashSeriesCount = 0;
  float _dashCooldown = 0;
  float _curBumpTime = 0;
  bool _isGrounded = false;
  std::optional<float> _landingHeight;
  bool _jumping = false;
  bool _bumping = false;
  bool _powerBumping = false;
  bool _isJustStanding = false;
  bool _moving = false;
  float _curMovingSpeed = 2;
  bool _pushing = false;
  float _curPushTime = 0;
  bool _isDashingDisabled = false;
  glm::vec2 _bumpVectorSpeed{0, 0};
  glm::vec2 _minBumpSpeed{-22, 0};
  bool _nextDash = false;
  bool _wallSlide = false;
  bool _vertDashing = false;
  bool _isTouching = false;
  float _touchTimer = 0;
  bool _dive = false;
  bool _baloonJump = false;
  glm::vec2 _prevSpeed{0, 0};
  float _timeAfterDash = 0;
  int _slidingDashMaxCount = 5;
  int _curSlidingDashCount = 0;
  bool _isSnowTrailEmiting = false;

  // Parts made at run time.
  Ref<Transform> _cachedTransform;
  Ref<WeaponsController> _weapons;
  Ref<GameObject> _bigEyes;
  RoutineHandle _eyesDelayHandle;
  Ref<GameObject> _deathSparks;
  Ref<GameObject> Invulnerability;
  Ref<GameObject> _parachute;
  bool _isParachuteOpening = false;
  bool _isParachuting = false;
  RoutineHandle _parachutePointer;

  // Spells.
  bool _isScrollCast = false;
  float _scrollCastTimer = 0;
  Ref<Scroll> _scroll;
  std::vector<Ref<Scroll>> _passiveSpells;
  bool _isBreakThrough = false;

  bool _invulnerability = false;
  bool _isRevived = false;
};

}  // namespace korvath
