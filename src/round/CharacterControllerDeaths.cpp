/*
 * Turns physics contacts and hazards into landings, wall slides, bumps, deaths and revivals.
 * Collisions feed one contact routine, while killer and abyss triggers go straight to a death. The
 * deaths share a path: they do nothing to a hero already dead, put him into the dead state, add
 * their own effects and raise Died last. A shield blocks them, except that a fall then turns into
 * a revival. Revival undoes the dead state, hides him and lets a timer bring him back shielded,
 * and the same reappearance serves the teleportation.
 */
#include "arsenal/spells/Scroll.h"
#include "arsenal/weapons/Weapon.h"
#include "arsenal/weapons/WeaponsController.h"
#include "core/CoroutinesHolder.h"
#include "core/ExtentionMethods.h"
#include "core/HapticFeedback.h"
#include "core/Layers.h"
#include "core/Tags.h"
#include "enemies/Monster.h"
#include "enemies/SpeechControllerScript.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/support/Random.h"
#include "platform/time/Time.h"
#include "round/CharacterController.h"

#include "level/LevelBlock.h"
#include "level/LevelController.h"
#include "round/CommonCharactersParameters.h"
#include "round/Exclamations.h"
#include "round/GameController.h"
#include "round/GameplayCamera.h"
#include "ui/UiAudioManager.h"

namespace korvath {

namespace {
constexpr float kWallContactHeight = 0.3f;  // a contact this high above the feet or higher is a wall ahead
constexpr float kSlowMoScale = 0.1f;
constexpr float kSlowMoPitch = 0.3f;
constexpr float kSlowMoTime = 0.15f;  // game time: 1.5 s of real time at the slow scale
constexpr float kBigEyesTime = 0.5f;
constexpr float kHiddenTime = 1.5f;
constexpr float kReviveInvulnerability = 5;

}  // namespace

void CharacterController::OnCollisionEnter2D(const Collision2D& collision) { Contact(collision); }
void CharacterController::OnCollisionStay2D(const Collision2D& collision) { Contact(collision); }

// Runs on entering and again while touching, so its effects must bear repetition, and one
// collision may bring several contact points. The dead are skipped, which keeps a tumbling body
// from landing or sliding down walls.
void CharacterController::Contact(const Collision2D& collision) {
  if (IsDead) return;
  const int layer = collision.layer;
  GameObject* other = collision.gameObject.Get();
  const float feet = GetTransform().Position().y;
  for (const ContactPoint2D& contact : collision.contacts) {
    // A normal pointing up means the surface is under the hero, even if it is a slope.
    if (contact.normal.y > 0) {
      if (layer == Layer::MonsterAlt || layer == Layer::Monster) {
        if (_dive) {
          if (Monster* monster = other ? other->GetComponent<Monster>() : nullptr)
            monster->Death(&GetGameObject(), WeaponType::None);
          // Leaves before Ground, so a dive that strikes a monster does not count as a landing,
          // and the remaining contact points are skipped.
          return;
        }
        HeadJump();
      }
      Ground();
      if (layer == Layer::Balloon) _baloonJump = true;
    }
    // A normal pointing to negative x is a surface ahead of him. With his feet at y = 2, a contact
    // at 2.2 is a low step and is ignored, while one at 2.4 starts the slide. Bridges are left
    // out.
    if (contact.normal.x < 0 && contact.point.y > feet + kWallContactHeight && layer == Layer::Ground &&
        !(other && other->CompareTag(Tags::Bridge))) {
      _wallSlide = true;
    }
    // The emitting flag keeps the spray and its sound from being started again on each step of
    // contact.
    if ((layer == Layer::Ground || layer == Layer::Floor) && Sliding && !_isSnowTrailEmiting && SnowTrail) {
      SnowTrail->Play();
      if (auto* source = SnowTrail->GetComponent<AudioSource>()) source->SetEnabled(true);
      _isSnowTrailEmiting = true;
    }
  }
}

void CharacterController::OnCollisionExit2D(const Collision2D& collision) {
  if (IsDead) return;
  const int layer = collision.layer;
  if (layer == Layer::Ground) {
    // Leaving one piece of ground clears the slide even if he still touches a wall; the next stay
    // contact with that wall sets it again.
    _wallSlide = false;
    if (Rigidbody) Rigidbody->SetGravityScale(_gravityScale);
  }
  if ((layer == Layer::Ground || layer == Layer::Floor) && Sliding && _isSnowTrailEmiting && SnowTrail) {
    // The same holds for the snow: if another piece is still underfoot, its next contact restarts
    // the spray.
    SnowTrail->Stop();
    if (auto* source = SnowTrail->GetComponent<AudioSource>()) source->SetEnabled(false);
    _isSnowTrailEmiting = false;
  }
}

void CharacterController::OnTriggerEnter2D(Collider2D& other) {
  const int layer = other.GetGameObject().Layer();
  if (layer == Layer::Killer || layer == Layer::HeroKiller) {
    DeathAhead();
  } else if (layer == Layer::Abyss) {
    // Read before the fall, since sinking changes it. A dead body may touch a second abyss and
    // sink again, so only the first depth is stored; otherwise a revive would restore an already
    // sunken one.
    const float depth = GetTransform().Position().z;
    FallDeath();
    // His body goes under what it fell into; a shielded hero was revived instead and stays as he is.
    if (IsDead && ExtentionMethods::SinkInto(GetTransform(), other.GetTransform()) && !_depthBeforeSinking)
      _depthBeforeSinking = depth;
  }
}

void CharacterController::ReceiveDamage(GameObject* source, WeaponType weaponType, float) {
  // The amount plays no part: a blast kills outright, unless DeathAhead finds the hero shielded or
  // dead.
  if (weaponType == WeaponType::Bomb && source && source->Layer() == Layer::Blast) DeathAhead();
}

void CharacterController::Attack(Monster* monster) {
  PlaySound(HitSound.Get());
  // Outside a dash the touch is only heard; the weapons listening to PerformedAttack are told of
  // it during a dash.
  if (!IsDashing) return;
  PlaySound(HitSound.Get());
  ExtentionMethods::SafeInvoke(PerformedAttack, *this, monster);
}

// The dash is cancelled before Bumped is raised, so listeners see a hero who is bumping and no
// longer dashing. The axe strikes now, at the start, while other weapons fire from FireOnBumpEnd.
void CharacterController::Bump() {
  GameplayCamera::Shake();
  HapticFeedback::Trigger(HapticType::ImpactLight);
  _curDashTime = 0;
  _dashSpeed = 0;
  IsDashing = false;
  _bumping = true;
  Rigidbody->SetVelocity({0, 0});
  if (Weapon* held = _weapons ? _weapons->Active() : nullptr; held && held->Type() == WeaponType::Axe) held->Use();
  ExtentionMethods::SafeInvoke(Bumped, *this);
}

// Stops the dash as Bump does, but raises no Bumped event, gives no haptic tap and leaves the axe
// alone.
void CharacterController::PowerBump() {
  GameplayCamera::Shake();
  _curDashTime = 0;
  _dashSpeed = 0;
  IsDashing = false;
  _powerBumping = true;
  _curBumpTime = 0.07f;
  Rigidbody->SetVelocity({0, 0});
}

void CharacterController::FrontHit() {
  if (_invulnerability || IsDead || !IsDashing) return;
  DeathAhead();
  GameplayCamera::Shake();
}

void CharacterController::AboveHit() {
  if (_invulnerability) return;
  // Drops fall even from a body that is already dead. DeathAbove makes none itself, so this call
  // supplies them.
  BloodDrops();
  if (!IsDead) DeathAbove();
}

// Callers test IsDead and the shield first, and afterwards clear the bump and close the parachute
// themselves. Rotation is freed here so that RandomSpin can turn the body.
void CharacterController::BecomeDead() {
  SetRotationLocked(false);
  IsDead = true;
  IsDashing = false;
  // A cast held at death would leave the revived hero hanging in the air.
  if (_isScrollCast) {
    if (_scroll) _scroll->BreakCast();
    _isScrollCast = false;
    _scrollCastTimer = 0;
  }
  // Dashes and casts hang level without gravity, so a hero killed in one would float.
  // OnCollisionExit2D cannot restore it later, as it ignores the dead.
  Rigidbody->SetGravityScale(_gravityScale);
}

void CharacterController::DeathAhead() {
  if (IsDead || _invulnerability) return;
  HapticFeedback::Trigger(HapticType::Failure);
  SlowMo();
  BecomeDead();
  if (Exclamations::Instance) Exclamations::Instance->Stop();
  _bumping = false;
  if (_isParachuteOpening || _isParachuting) CloseParachute();
  // Dropping the old speed first makes the random push alone decide how the body flies off.
  Rigidbody->SetVelocity({0, 0});
  RandomSpin(true);
  GameplayCamera::Shake();
  BloodDrops();
  LastCry();
  PlaySound(HitSound.Get());
  MakeDeathSparks();
  ExtentionMethods::SafeInvoke(Died, *this);
}

void CharacterController::DeathAbove() {
  if (IsDead || _invulnerability) return;
  HapticFeedback::Trigger(HapticType::Failure);
  BecomeDead();
  _bumping = false;
  if (_isParachuteOpening || _isParachuting) CloseParachute();
  // This death shows a pose in place of a spin, so no torque is added. TutorialRevive has to clear
  // the flag by hand.
  if (_anim) _anim->SetBool("DeathAbove", true);
  Rigidbody->SetVelocity({0, 0});
  LastCry();
  PlaySound(HitSound.Get());
  MakeDeathSparks();
  GameplayCamera::Shake();
  SlowMo();
  ExtentionMethods::SafeInvoke(Died, *this);
}

void CharacterController::SpeedDeath() {
  if (IsDead || _invulnerability) return;
  HapticFeedback::Trigger(HapticType::Failure);
  BecomeDead();
  if (Exclamations::Instance) Exclamations::Instance->Stop();
  // Time is not slowed in this death, so the eyes that SlowMo would have shown are asked for
  // directly.
  ShowBigEyes(false);
  _bumping = false;
  if (_isParachuteOpening || _isParachuting) CloseParachute();
  Rigidbody->SetVelocity({0, 0});
  RandomSpin(true);
  GameplayCamera::Shake();
  BloodDrops();
  LastCry();
  PlaySound(HitSound.Get());
  MakeDeathSparks();
  ExtentionMethods::SafeInvoke(Died, *this);
}

void CharacterController::FallDeath() {
  if (IsDead) return;
  // The shield cannot hold him up, so sparing him would leave him falling; he is put back on the
  // level instead.
  if (_invulnerability) {
    Revive();
    return;
  }
  if (Exclamations::Instance) Exclamations::Instance->Stop();
  BecomeDead();
  _bumping = false;
  if (_isParachuteOpening || _isParachuting) CloseParachute();
  // No push back, and his velocity is left as it was, so the body keeps falling into the pit while
  // it turns.
  RandomSpin(false);
  BloodDrops();
  LevelController::Instance().FalligDef();
  LastCry();
  ExtentionMethods::SafeInvoke(Died, *this);
}

void CharacterController::RandomSpin(bool push) {
  Rigidbody->AddTorque(static_cast<float>(Random::Range(0, 200)));
  if (push) Rigidbody->AddForce({static_cast<float>(Random::Range(0, -600)), 0});
}

void CharacterController::BloodDrops() {
  if (WhiteParticles) WhiteParticles->Play();
}

void CharacterController::LastCry() {
  const auto& cries = SpeechControllerScript::HeroLastCriesStatic;
  // Relies on Range leaving out its upper bound: with four cries the index must be 0 to 3. An
  // empty list means a silent death.
  if (!cries.empty()) PlaySound(cries[static_cast<size_t>(Random::Range(0, static_cast<int>(cries.size())))].Get());
}

void CharacterController::MakeDeathSparks() {
  GameObject* sparks = CommonCharactersParameters::DeathSparks();
  if (!sparks) return;
  GameObject& made = Instantiate(*sparks, std::nullopt, &GetTransform(), false);
  // Kept so that either revive can remove the sparks; being a child of the hero, they move with
  // his body.
  _deathSparks = &made;
}

void CharacterController::CloseToObstacle() {
  if (Exclamations::Instance) Exclamations::Instance->Scream();
  ShowBigEyes(true);
}

// One eyes object is made at first need and then shown again. The fast form hides it after half a
// second, the other leaves it up until a revive destroys it.
void CharacterController::ShowBigEyes(bool fast) {
  if (_bigEyes) {
    _bigEyes->SetActive(true);
  } else if (GameObject* eyesTemplate = GameController::Instance().BigEyes.Get()) {
    GameObject& eyes = Instantiate(*eyesTemplate, GetTransform().Position(), &GetTransform());
    eyes.GetTransform().SetLocalPosition({0.11f, 0.35f, -0.1f});
    _bigEyes = &eyes;
  }
  if (!fast) {
    // A scream may have a hide pending. If he screams and dies 0.3 s later, that timer would
    // otherwise close the dead hero's eyes after another 0.2 s.
    CoroutinesHolder::Stop(_eyesDelayHandle);
    return;
  }
  Ref<GameObject> eyes = _bigEyes;
  CoroutinesHolder::AfterSeconds(_eyesDelayHandle, kBigEyesTime, [eyes] {
    if (eyes) eyes->SetActive(false);
  });
}

void CharacterController::SlowMo() {
  ShowBigEyes(false);
  Time::SetTimeScale(kSlowMoScale);
  if (_audioSource) _audioSource->SetPitch(kSlowMoPitch);
  // Free, not bound to the hero: the time scale must come back even if he is gone by then.
  Ref<AudioSource> source = _audioSource;
  CoroutinesHolder::Instance().AfterSeconds(kSlowMoTime, [source] {
    Time::SetTimeScale(1);
    if (source) source->SetPitch(1);
  });
}

void CharacterController::Revive() {
  // Back on the level's current block: at its revive point when it has one, and the level then starts its
  // chain of blocks from there; else at the block's own position.
  glm::vec3 target = _startPosition;
  LevelController& level = LevelController::Instance();
  if (LevelBlock* block = level.CurrentBlock.Get()) {
    target = block->GetTransform().Position();
    if (block->RevivePoint) {
      target = block->RevivePoint->GetTransform().Position();
      level.BlockSet();
    }
  }
  IsDead = false;
  // Emptying the stored depth lets the next sinking record a fresh one.
  const float z = _depthBeforeSinking.value_or(GetTransform().Position().z);
  _depthBeforeSinking.reset();
  // With a target at (40, 3) he waits hidden at (41.5, 5), the light stands at (41.5, 3), and he
  // reappears at (41.5, 3.1).
  GetTransform().SetPosition({target.x + 1.5f, target.y + 2, z});
  GetTransform().SetRotation(0);
  Rigidbody->SetRotation(0);
  Rigidbody->SetAngularVelocity(0);
  Rigidbody->SetVelocity({0, 0});
  // Locked only after the angle and spin are zeroed, or he would stay fixed at the tilt he died
  // with.
  SetRotationLocked(true);
  if (_bigEyes) Destroy(_bigEyes.Get());
  if (_deathSparks) Destroy(_deathSparks.Get());
  _isRevived = true;
  Instantiate(*_reviveLight, target + glm::vec3(1.5f, 0, 0));
  // The hero may be destroyed at a reset during the 1.5 s wait, so the timer holds a Ref and tests
  // it.
  Ref<CharacterController> self(this);
  CoroutinesHolder::Instance().AfterSeconds(kHiddenTime, [self, target] {
    if (self) self->Reappear({target.x + 1.5f, target.y + 0.1f, self->GetTransform().Position().z});
  });
  GetGameObject().SetActive(false);
  ExtentionMethods::SafeInvoke(Revived, *this);
}

// Clears motion flags left over from before he was hidden, so that he does not resume an old dash,
// bump or slide. IsDead is not touched: Revive has cleared it by then, and a teleported hero is
// hidden without dying.
void CharacterController::Reappear(glm::vec3 position) {
  GetGameObject().SetActive(true);
  _wallSlide = false;
  IsDashing = false;
  _bumping = false;
  _nextDash = false;
  Rigidbody->SetVelocity({0, 0});
  GetTransform().SetPosition(position);
  SetInvulnerability(kReviveInvulnerability);
  UiAudioManager::PlayThunderSound();
}

void CharacterController::SetInvulnerability(float seconds) {
  // While a shield is up, another call neither extends it nor starts a second timer: 5 s begun at
  // time 0 still end at 5, even if asked again at 3.
  if (_invulnerability) return;
  if (Invulnerability) {
    Invulnerability->SetActive(true);
  } else if (GameObject* effect = GameController::Instance().InvulnerabilityEffect()) {
    GameObject& shield = Instantiate(*effect, GetTransform().Position(), &GetTransform());
    shield.GetTransform().SetLocalScale({1, 1});
    Invulnerability = &shield;
  }
  _invulnerability = true;
  Ref<CharacterController> self(this);
  CoroutinesHolder::Instance().AfterSeconds(seconds, [self] {
    if (!self) return;
    self->_invulnerability = false;
    if (self->Invulnerability) self->Invulnerability->SetActive(false);
  });
}

// Done on the spot: no light, no hiding and no shield, so he can be killed again at once.
// IsRevived is left unchanged.
void CharacterController::TutorialRevive() {
  IsDead = false;
  GetTransform().SetRotation(0);
  Rigidbody->SetRotation(0);
  Rigidbody->SetAngularVelocity(0);
  Rigidbody->SetVelocity({0, 0});
  SetRotationLocked(true);
  // He is not hidden and shown again here, so his animator would keep the pose of a death from above.
  if (_anim) _anim->SetBool("DeathAbove", false);
  if (_bigEyes) Destroy(_bigEyes.Get());
  if (_deathSparks) Destroy(_deathSparks.Get());
  ExtentionMethods::SafeInvoke(Revived, *this);
}

}  // namespace korvath
