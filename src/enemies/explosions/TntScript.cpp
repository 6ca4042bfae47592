/*
 * Takes a barrel through two one-way steps: armed in `Trig`, blown in `Detonate`. Arming starts a
 * fuse that ends in `Detonate`, while a blast trigger or a message can detonate it without arming.
 * Contacts arm a fresh barrel; on an armed one they cause hops, or a knock from a dashing hero.
 * Apart from this, the visibility callbacks mark a barrel that has left the view, and the update
 * removes it once it is far enough away.
 */
#include "enemies/explosions/TntScript.h"

#include <cmath>

#include "core/CoroutinesHolder.h"
#include "core/ExtentionMethods.h"
#include "core/Layers.h"
#include "core/data/GameDataSettings.h"
#include "enemies/Monster.h"
#include "enemies/explosions/Explosion.h"
#include "level/DayNightSpritesController.h"
#include "level/LevelController.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/CharacterController.h"

namespace korvath {

KORVATH_COMPONENT(TntScript);

namespace {
constexpr float kLandingGuard = 0.1f;  // seconds after a hop's landing before the next landing counts
constexpr float kKnockTorque = -400;
constexpr float kCleanUpDistance = 25;  // units behind the level controller at which a passed barrel goes
constexpr glm::vec3 kBlastOffset{1, 0, 0};
}  // namespace

void TntScript::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("VertForce", VertForce).AtLeast(0);
  fields("BumpVertForce", BumpVertForce);
  fields("BumpHorizForce", BumpHorizForce);
  fields("JumpSound", _jumpSound).Optional();
  fields("HitSound", _hitSound).Optional();
  fields("IsJumping", IsJumping);
  fields("Kamikaze", Kamikaze).Optional();
  fields("Flash", Flash).Optional();
  fields("DetonateTimeout", DetonateTimeout).AtLeast(0);
  fields("_explosion", _explosion);
  fields.Message("Trig", &TntScript::Trig);
  fields.Message("Detonate", &TntScript::Detonate);
}

void TntScript::Start() {
  LcTransform = &LevelController::Instance().CachedTransform();
  _audiosource = GetComponent<AudioSource>();
  _rigidbody = GetComponent<Rigidbody2D>();
  if (Flash) _animFlash = Flash->GetComponent<Animator>();
  GetGameObject().AddComponent<DayNightSpritesController>();
}

void TntScript::Trig() {
  // A later touch must not restart the fuse: with a timeout of 1 second, a touch at 0.5 still
  // leaves the blast at 1.
  if (_isDetonate) return;
  _isDetonate = true;
  // Bound to the barrel: a barrel gone early (blown up by its neighbour, cleaned up) never fires again.
  Ref<TntScript> self(this);
  CoroutinesHolder::AfterSeconds(_fuse, DetonateTimeout, [self] {
    if (self) self->Detonate();
  });
  if (_rigidbody) _rigidbody->SetVelocity({0, 0});
  if (Flash) {
    Flash->SetActive(true);
    if (_animFlash) _animFlash->Play("TnTFlashing");
  }
}

void TntScript::OnCollisionEnter2D(const Collision2D& collision) { Contact(collision); }
void TntScript::OnCollisionStay2D(const Collision2D& collision) { Contact(collision); }

// Enter and stay both come here, so a lasting touch is judged again each time, and a hero who
// starts to dash while already touching an armed barrel still knocks it.
void TntScript::Contact(const Collision2D& collision) {
  GameObject* other = collision.gameObject.Get();
  if (!other) return;
  // The carrier is matched by name, so another object of the same name is ignored too.
  if (Kamikaze && other->Name() == Kamikaze->GetGameObject().Name()) return;
  const int layer = collision.layer;
  for (const ContactPoint2D& contact : collision.contacts) {
    // Only an exactly horizontal normal pointing to positive x counts: (1, 0) does, a slanted
    // (0.8, 0.6) does not.
    const bool side = contact.normal.x > 0 && contact.normal.y == 0;
    if (layer == Layer::Hero || layer == Layer::Monster || layer == Layer::MonsterAlt) {
      CharacterController* hero = layer == Layer::Hero ? other->GetComponent<CharacterController>() : nullptr;
      if (hero && !_player) _player = hero;
      if (_isDetonate) {
        if (side && hero && _player && _player->IsDashing) {
          Bump();
          hero->Bump();
          // Leaves the whole collision, so a second contact point cannot knock both of them again.
          return;
        }
        continue;
      }
      Trig();
      if (side && hero) {
        hero->StopMovment();
        Play(_hitSound.Get());
      }
    } else if (layer == Layer::Barrel) {
      // Barrels that touch do not arm each other; a chain runs through the messages `Explosion`
      // sends.
      return;
    } else if (layer == Layer::Ground && contact.normal.x == 0 && contact.normal.y > 0) {
      // Only level floor counts as a landing, with a normal such as (0, 1); walls and slopes do
      // not.
      Grounded();
    }
  }
}

void TntScript::Grounded() {
  if (!_isDetonate || !IsJumping || _isGrounded) return;
  // Falling speed is cleared before the push, so it does not eat into the height of the next hop.
  if (_rigidbody) _rigidbody->SetVelocity({0, 0});
  Jump();
  // Stay contacts can still report the floor just after the push; this flag keeps them from adding
  // the force again until the guard time is over.
  _isGrounded = true;
  Ref<TntScript> self(this);
  CoroutinesHolder::Instance().AfterSeconds(kLandingGuard, [self] {
    if (self) self->_isGrounded = false;
  });
}

void TntScript::Jump() {
  if (_rigidbody) _rigidbody->AddForce({0, VertForce});
  Play(_jumpSound.Get());
}

void TntScript::Bump() {
  if (!_rigidbody) return;
  // Rotation has to be freed first, or the torque below could not turn the barrel.
  _rigidbody->SetFreezeRotation(false);
  Play(_hitSound.Get());
  _rigidbody->SetVelocity({0, 0});
  _rigidbody->AddTorque(kKnockTorque);
  _rigidbody->AddForce({BumpHorizForce, BumpVertForce});
  // Ends the hopping, since `Grounded` would otherwise stop the knocked barrel and send it
  // straight up at its next landing.
  IsJumping = false;
}

void TntScript::OnTriggerEnter2D(Collider2D& other) {
  const int layer = other.GetGameObject().Layer();
  if (layer == Layer::Killer || layer == Layer::Blast) Detonate();
}

void TntScript::Detonate() {
  if (_isBlast) return;
  // Set before the blast and the event, so a call that comes back here during either one ends at
  // the check above.
  _isBlast = true;
  Instantiate(*_explosion, GetTransform().Position() + kBlastOffset);
  ExtentionMethods::SafeInvoke(Destroyed, *this);
  Destroy(GetGameObject());
}

void TntScript::OnBecameVisible() { _isVisible = true; }
void TntScript::OnBecameInvisible() {
  // A barrel not yet seen is never marked, and a mark stays even if the barrel comes back into
  // view.
  if (_isVisible) _toDestroy = true;
}

void TntScript::Update() {
  if (!_toDestroy || !LcTransform) return;
  if (std::abs(LcTransform->Position().x - GetTransform().Position().x) > kCleanUpDistance) Destroy(GetGameObject());
}

void TntScript::OnDestroy() { CoroutinesHolder::Stop(_fuse); }

void TntScript::Play(const AudioClip* clip) {
  if (!clip || !_audiosource || GameData::Settings::IsSoundsTurnedOff()) return;
  _audiosource->PlayOneShot(const_cast<AudioClip&>(*clip));
}

}  // namespace korvath
