/*
 * Runs a hopping monster through a cycle of flags kept between physics steps: on the ground a
 * random wait runs out, Push winds up, Jump applies the force, and a contact after enough flight
 * calls Grounded, which starts the wait again. FixedUpdate drives this cycle along with hovering,
 * the fuse and the removal out of view. The collision and trigger callbacks deal with the hero,
 * landings and deadly zones. Start fetches the body that the cycle needs; without one the cycle
 * stands still.
 */
#include "enemies/Monster.h"

#include <cmath>

#include "arsenal/weapons/Weapon.h"
#include "core/CoroutinesHolder.h"
#include "core/ExtentionMethods.h"
#include "core/Layers.h"
#include "core/Tags.h"
#include "core/data/GameDataSettings.h"
#include "enemies/HelmScript.h"
#include "enemies/ParticlesManager.h"
#include "enemies/WitchDoctorComponent.h"
#include "enemies/explosions/TntScript.h"
#include "level/LevelController.h"
#include "level/SpawnController.h"
#include "level/princess/DialogScript.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/support/Random.h"
#include "platform/time/Time.h"
#include "round/CharacterController.h"
#include "round/GameController.h"

namespace korvath {

KORVATH_COMPONENT(Monster);

namespace {
constexpr float kHoverAfter = 0.3f;   // seconds of flight before a falling monster may hover
constexpr float kLandAfter = 0.2f;    // seconds of flight before a contact counts as a landing
constexpr float kHitCooldown = 0.2f;  // a hero pressing against the side attacks at most this often
constexpr float kOutOfViewLife = 4;   // accumulated seconds out of view before the monster goes
constexpr float kBalloonJump = 1.5f;  // a landing on the air balloon makes the next jump this much stronger
constexpr float kPressForce = -600;   // pushes down onto the hero it landed on
constexpr glm::vec2 kDefaultCenterOfMass{0, 0.66f};
}  // namespace

void Monster::Describe(Fields& fields) {
  Unit::Describe(fields);
  fields("VertForce", VertForce);
  fields("JumpTime", JumpTime);
  fields("_jumping", _jumping);
  fields("HitPoints", HitPoints);
  fields("_isHealthScaled", _isHealthScaled);
  fields("_additionalScaledBase", _additionalScaledBase);
  fields("_pushing", _pushing);
  fields("PushTime", PushTime).AtLeast(0);
  fields("Series", Series);
  fields("SeriesPhase", SeriesPhase).AtLeast(0);
  fields("isGrounded", isGrounded);
  fields("_groundedTimeout", _groundedTimeout).AtLeast(0);
  fields("HoverTimeout", HoverTimeout).AtLeast(0);
  fields("FatalityObj", FatalityObj).Optional();
  fields("JumpSound", JumpSound).Optional();
  fields("Shield", Shield).Optional();
  fields("NonShieldPhase", NonShieldPhase);
  fields("IsJumping", IsJumping);
  fields("Coins", Coins).AtLeast(0);
  fields("IsBoss", IsBoss);
  fields("Flash", Flash).Optional();
  fields("DetonateTimeout", DetonateTimeout).AtLeast(0);
  fields("TnT", TnT).Optional();
  fields("AxeWeapon", AxeWeapon).Optional();
  fields("ClubWeapon", ClubWeapon).Optional();
  fields("Dialog", Dialog).Optional();
  fields("Mouth", Mouth).Optional();
  fields("_speechTimeout", _speechTimeout).AtLeast(0);
  fields("CombatSpeed", CombatSpeed);
  fields("SheepSprite", SheepSprite).Optional();
  fields("SheepSound", SheepSound).Optional();
  fields("Helm", Helm).Optional();
  fields("_hat", _hat).Optional();
  fields("_wideEyes", _wideEyes).Optional();
  fields("_closedEyes", _closedEyes).Optional();
  fields("_sleepingParticles", _sleepingParticles).Optional();
  fields("_isSleeping", _isSleeping);
  fields("_isBig", _isBig);
  fields("_isHairy", _isHairy);
  fields("_isSkeleton", _isSkeleton);
  fields("_spriteRenderer", _spriteRenderer).Optional();
  fields("_selfDeathTrigger", _selfDeathTrigger).Optional();
  fields("_centerOfMass", _centerOfMass);
  fields("_flail", _flail).Optional();
  fields("_flail2", _flail2).Optional();
  fields("_witchDoctor", _witchDoctor).Optional();
  // Registered by name for SendMessage; the sheep spell reaches TurnToSheep this way.
  fields.Message("Mockery", &Monster::Mockery);
  fields.Message("TurnToSheep", &Monster::TurnToSheep);
  fields.Message("FrontHit", &Monster::FrontHit);
  fields.Message("BecameVisible", &Monster::BecameVisible);
  fields.Message("BecameInvisible", &Monster::BecameInvisible);
}

Transform& Monster::StickTransform() const { return Mouth ? Mouth->GetTransform() : GetTransform(); }

void Monster::Start() {
  if (_isHealthScaled) {
    const float points = static_cast<float>(static_cast<int>(GameController::Points));
    // With 250 points and a base of 0.5 the factor is 0.5 + ceil(2.51) = 3.5. The added point
    // makes 0 points count as 1 and lets exactly 100 points already count as 2.
    HitPoints *= _additionalScaledBase + std::ceil((points + 1) / 100.0f);
  }
  if (!_spriteRenderer) _spriteRenderer = GetComponent<korvath::SpriteRenderer>();
  if (LevelController::CurrentWorldName().Value() == WorldName::Volcano && _spriteRenderer)
    _spriteRenderer->SetColor(GameController::VolcanoColorStatic);
  SpawnController::AllMonsters.emplace_back(this);
  LcTransform = &LevelController::Instance().CachedTransform();
  _transform = GetTransform();
  _animator = GetComponent<Animator>();
  _rigidbody = GetComponent<Rigidbody2D>();
  // A y of 0 counts as not set, and the default then replaces x as well.
  if (_centerOfMass.y == 0) _centerOfMass = kDefaultCenterOfMass;
  if (_rigidbody) _rigidbody->SetCenterOfMass(_centerOfMass);
  if (Flash) _flashAnimator = Flash->GetComponent<Animator>();
  _boxCollider = GetComponent<BoxCollider2D>();
  _audioSource = GetComponent<AudioSource>();
  if (GameController::IsNoBlood) WhiteParticles();
  if (IsBoss && _rigidbody) {
    // A boss starts 20 units above its authored place and is pushed down, so it comes in from
    // above.
    _transform->SetPosition(_transform->Position() + glm::vec3(0, 20, 0));
    _rigidbody->AddForce({0, -5000});
  }
}

void Monster::OnDestroy() {
  CoroutinesHolder::Stop(_wideEyesHandle);
  // Takes out this monster and also entries whose monster is already gone.
  std::erase_if(SpawnController::AllMonsters, [this](const Ref<Monster>& m) { return !m || m.Get() == this; });
}

void Monster::FixedUpdate() {
  const float step = Time::DeltaTime();
  // Stands before the return below, so monsters that sleep or do not jump are removed too. Coming
  // back into view stops the timer without setting it back here: two absences of 2.5 seconds pass
  // the limit of 4.
  if (_toDestroy) {
    _toDestroyTimer += step;
    if (_toDestroyTimer > kOutOfViewLife && !GameController::Instance().IsTutorial) Destroy(GetGameObject());
  }
  // Everything below depends on this, including the fuse and the speech timer, so neither runs for
  // a monster that sleeps or does not jump.
  if (!IsJumping || _isSleeping || !_rigidbody) return;
  if (_pushing) {
    _curPushTime += step;
    if (_curPushTime >= PushTime) {
      _pushing = false;
      _curPushTime = 0;
      if (_animator) _animator->SetBool("Pushing", false);
      Jump();
    }
  }
  // A monster resting on the hero counts as grounded once it has stopped moving vertically, so the
  // cycle goes on without a landing contact.
  if (_isPressing && _rigidbody->Velocity().y == 0) {
    _isPressing = false;
    isGrounded = true;
    _groundedTimer = Random::Range(0.0f, _groundedTimeout);
  }
  if (_jumping) {
    JumpTime += step;
    if (!_hover && !_drop && _rigidbody->Velocity().y < 0 && JumpTime > kHoverAfter) {
      _isPressing = false;
      _hover = true;
      // Gravity drops to a tenth here and is multiplied by 10 when the hover ends, which restores
      // it: 3, 0.3, 3. Changing one factor means changing the other. _drop then blocks a second
      // hover in the same flight.
      _rigidbody->SetGravityScale(_rigidbody->GravityScale() * 0.1f);
      MonsterTaunt();
    }
    if (_hover) {
      _hoverTimer += step;
      if (_hoverTimer >= HoverTimeout) {
        _hover = false;
        _drop = true;
        _rigidbody->SetGravityScale(_rigidbody->GravityScale() * 10);
        _hoverTimer = 0;
      }
    }
    // Works only in flight. CombatSpeed acts as an acceleration of twice its value per second, so
    // from rest a CombatSpeed.x of 4 is reached after about half a second.
    if (_isCombat && GameController::isGameStarted && !IsDead &&
        std::abs(_rigidbody->Velocity().x) < std::abs(CombatSpeed.x))
      _rigidbody->SetVelocity(_rigidbody->Velocity() + CombatSpeed * 2.0f * step);
  }
  if (isGrounded) {
    _groundedTimer -= step;
    if (_groundedTimer <= 0) Push();
  }
  if (_isDetonating && !IsDead) {
    _detonateTimer += step;
    if (_detonateTimer > DetonateTimeout && TnT) TnT->Detonate();
  }
  if (_speechTimer > 0) _speechTimer -= step;
}

void Monster::Update() {
  if (!_isHit) return;
  HitedTimer += Time::DeltaTime();
  if (HitedTimer > kHitCooldown) {
    _isHit = false;
    HitedTimer = 0;
  }
}

void Monster::Jump() {
  if (!Series.empty() && !IsDead) {
    const size_t phase = static_cast<size_t>(SeriesPhase) % Series.size();  // authored data may overrun
    VertForce = Series[phase];
    if (Shield) {
      // A true entry in NonShieldPhase takes the shield away for that jump; phases past the end of
      // the list keep it up.
      const bool shown = phase < NonShieldPhase.size() ? !NonShieldPhase[phase] : true;
      Shield->SetActive(shown);
      ShieldOn = shown;
    }
    // Stored for the next jump and wrapped: with three entries an authored start of 7 is used as
    // 1, and then 2, 0, 1 follow.
    SeriesPhase = static_cast<int>((phase + 1) % Series.size());
  }
  _drop = false;
  _jumping = true;
  isGrounded = false;
  // Needs a body; FixedUpdate returns early without one, and any other caller must make sure of it
  // too.
  _rigidbody->AddForce({0, _isBaloonJump ? VertForce * kBalloonJump : VertForce});
  PlayClip(JumpSound.Get());
}

// Clearing isGrounded stops the wait from calling this again on the next step; the jump follows
// from FixedUpdate after PushTime.
void Monster::Push() {
  isGrounded = false;
  _pushing = true;
  if (_animator) _animator->SetBool("Pushing", true);
}

void Monster::Grounded() {
  // Summon only while alive: a dead doctor's body that keeps hopping must not go on raising skeletons.
  if (_witchDoctor && !isGrounded && !IsDead) _witchDoctor->Summon(0);
  // Back to 0, and it grows only while _jumping is set, so OnCollisionStay2D does not keep
  // restarting the wait while the monster rests on the ground.
  JumpTime = 0;
  _drop = false;
  isGrounded = true;
  _jumping = false;
  _groundedTimer = Random::Range(0.0f, _groundedTimeout);
}

void Monster::OnCollisionEnter2D(const Collision2D& collision) {
  if (IsDead) return;
  for (const ContactPoint2D& contact : collision.contacts) {
    const bool hero = collision.layer == Layer::Hero;
    if (hero && _isSleeping) BreackSleep();
    // As used here, a normal with y above 0 means contact from beneath, and one with x above 0 and
    // y exactly 0 means contact from the left, where the hero's attack is taken.
    if (contact.normal.x > 0 && contact.normal.y == 0) {
      if (!hero || _isHit) continue;
      CharacterController* attacker =
          collision.gameObject ? collision.gameObject->GetComponent<CharacterController>() : nullptr;
      if (!attacker) continue;
      attacker->Attack(this);
      // Keeps the other contacts of this collision, and new ones until Update ends the cooldown,
      // from attacking again.
      _isHit = true;
      CharacterController* player = GameController::PlayerCharacter();
      Weapon* weapon = player ? player->GetActiveWeapon() : nullptr;
      const bool hammer = weapon && weapon->Type() == WeaponType::Hammer;
      if (player && (HitPoints > 0 || hammer)) player->Bump();
    } else if (contact.normal.y > 0) {
      if (hero && !_isPressing) {
        // Allows one push and one AboveHit per landing on the hero, until FixedUpdate clears the
        // flag.
        _isPressing = true;
        if (_rigidbody) _rigidbody->AddForce({0, kPressForce});
        CharacterController* player = GameController::PlayerCharacter();
        if (player && !player->IsDead) KillerMockery();
        if (player) player->AboveHit();
      }
      if (JumpTime > kLandAfter) Grounded();
      // Remembered for the next Jump, where a VertForce of 600 would become 900.
      _isBaloonJump = collision.layer == Layer::Balloon;
    }
  }
}

void Monster::OnCollisionStay2D(const Collision2D& collision) {
  if (JumpTime <= kLandAfter) return;
  for (const ContactPoint2D& contact : collision.contacts)
    if (contact.normal.y > 0) Grounded();
}

void Monster::OnTriggerEnter2D(Collider2D& other) {
  GameObject& object = other.GetGameObject();
  const int layer = object.Layer();
  // Taken back only in the last branch, so the deadly zones share the waking at the end.
  bool died = true;
  if (layer == Layer::MonsterKiller) {
    Death(nullptr, WeaponType::None);
  } else if (layer == Layer::Abyss || object.CompareTag(Tags::BossDeath)) {
    Death(&object, WeaponType::None);
    // Alive or already dead, the body goes under what it fell into.
    if (layer == Layer::Abyss) ExtentionMethods::SinkInto(GetTransform(), object.GetTransform());
  } else if (layer == Layer::Killer) {
    // The monster's own trigger must not kill it; returning here also leaves a sleeper asleep.
    if (_selfDeathTrigger && _selfDeathTrigger.Get() == &other) return;
    Death(&object, WeaponType::None);
  } else {
    died = false;
    // Turns round only while moving in the positive direction, so a second stop does not send it
    // back.
    if (object.CompareTag(Tags::BossStop) && CombatSpeed.x > 0) CombatSpeed = -CombatSpeed;
  }
  if (died && _isSleeping) BreackSleep();
}

void Monster::OnBecameVisible() { _toDestroy = false; }
void Monster::OnBecameInvisible() { _toDestroy = true; }
// These two are the messages registered in Describe and do the same as the callbacks above.
void Monster::BecameVisible() { _toDestroy = false; }
void Monster::BecameInvisible() { _toDestroy = true; }

void Monster::ToDestroy() {
  if (_spriteRenderer && _spriteRenderer->IsVisible()) {
    // A monster in sight is only marked, and FixedUpdate removes it later unless a visibility
    // callback clears the mark first.
    _toDestroy = true;
    return;
  }
  Destroy(GetGameObject());
}

void Monster::Combat() { _isCombat = true; }

void Monster::Detonate() {
  // Only lights the fuse: FixedUpdate counts up to DetonateTimeout and then sets off TnT, provided
  // the monster is still alive.
  _isDetonating = true;
  if (_flashAnimator) _flashAnimator->Play("TriggeredFlashing");
}

void Monster::FrontHit() {
  IsDead = true;
  if (_animator) {
    _animator->SetBool("Death1", true);
    _animator->SetBool("Pushing", false);
  }
}

void Monster::PlayClip(const AudioClip* clip) {
  if (!clip || !_audioSource || GameData::Settings::IsSoundsTurnedOff()) return;
  _audioSource->PlayOneShot(const_cast<AudioClip&>(*clip));
}

void Monster::WhiteParticles() {
  if (ParticlesManager* particles = ParticlesManager::Instance())
    particles->WhiteParticles(GetTransform().Position(), 20);
}

}  // namespace korvath
