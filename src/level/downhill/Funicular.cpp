#include "level/downhill/Funicular.h"

#include <cmath>

#include "core/CoroutinesHolder.h"
#include "core/Layers.h"
#include "core/data/GameDataSettings.h"
#include "enemies/MountainOrk.h"
#include "level/LevelController.h"
#include "level/LockedChestsSpawner.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "round/CharacterController.h"

namespace korvath {

KORVATH_COMPONENT(Funicular);

namespace {
// The standing cabin's geometry, for the warning: its front is this far left of its pivot, its top this far
// below it; the hero's box is 1 wide and 0.95 tall from his feet.
constexpr float kCabinFront = 3.853f;
constexpr float kCabinTop = 9.25f;
constexpr float kHeroHalfWidth = 0.5f;
constexpr float kHeroHeight = 0.95f;
constexpr float kGravity = 9.8f;
constexpr int kSnowBurst = 150;
}  // namespace

void Funicular::Describe(Fields& fields) {
  fields("_hitSound", _hitSound).Optional();
  fields("_snowParticles", _snowParticles).Optional();
  fields("_hitCooldown", _hitCooldown).AtLeast(0);
  fields("_isMoving", _isMoving);
  fields("_chestChain", _chestChain).Optional();
  fields("_chestSpawnPoint", _chestSpawnPoint).Optional();
  fields("_chestPref", _chestPref).Optional();
}

void Funicular::Awake() {
  _animator = GetComponent<Animator>();
  _audioSource = GetComponent<AudioSource>();
}

// Each time its block is laid: a moving cabin moves; a standing one asks for a locked chest to carry.
void Funicular::OnEnable() {
  if (_isMoving) {
    if (_animator) _animator->Play("Move");
    return;
  }
  if (_spawn) Destroy(*_spawn);
  _spawn = {};
  if (_chestChain) _chestChain->SetActive(false);
  if (!LockedChestsSpawner::Instance().RequestChest() || !_chestPref || !_chestSpawnPoint) return;
  GameObject& chest = Instantiate(*_chestPref, _chestSpawnPoint->GetTransform().Position());
  _spawn = &chest;
  if (_chestChain) _chestChain->SetActive(true);
  LevelController::Instance().GameObjectsToDestroy.emplace_back(&chest);
}

// Will the hero reach the cabin's front before he has risen over its top?
bool Funicular::WillHit(const CharacterController& hero) const {
  const glm::vec3 cabin = GetTransform().Position();
  const glm::vec3 at = hero.GetTransform().Position();
  glm::vec2 velocity = hero.Rigidbody ? hero.Rigidbody->Velocity() : glm::vec2(0, 0);
  if (velocity.x == 0) velocity.x = 0.01f;
  const float t = (cabin.x - kCabinFront - (at.x + kHeroHalfWidth)) / velocity.x;
  const float h = (at.y + kHeroHeight) - (cabin.y - kCabinTop);
  return !(t > 0.5f * h / (kGravity * t + std::abs(velocity.y)));
}

void Funicular::OnTriggerEnter2D(Collider2D& other) {
  if (other.GetGameObject().Layer() != Layer::Hero) return;
  auto* hero = other.GetComponent<CharacterController>();
  if (!hero) return;
  if (_isMoving || WillHit(*hero)) hero->CloseToObstacle();
}

void Funicular::OnCollisionEnter2D(const Collision2D& collision) { Contact(collision); }
void Funicular::OnCollisionStay2D(const Collision2D& collision) { Contact(collision); }

void Funicular::Contact(const Collision2D& collision) {
  if (!collision.gameObject) return;
  if (collision.layer == Layer::Hero) {
    if (auto* hero = collision.gameObject->GetComponent<CharacterController>())
      for (const ContactPoint2D& contact : collision.contacts)
        if (contact.normal.x > 0 && contact.normal.y <= 0) Hit(*hero);
  }
  MountainOrk::HitByIce(collision);
}

// No dash helps against the cabin; its sound, snow and shake come at most once a cooldown.
void Funicular::Hit(CharacterController& hero) {
  hero.SpeedDeath();
  if (_isHitCooldown) return;
  if (_audioSource && _hitSound && !GameData::Settings::IsSoundsTurnedOff()) _audioSource->PlayOneShot(*_hitSound);
  if (_snowParticles) _snowParticles->Emit(kSnowBurst);
  if (!_isMoving && _animator) _animator->Play("Hit", true);
  _isHitCooldown = true;
  Ref<Funicular> self(this);
  CoroutinesHolder::Instance().AfterSeconds(_hitCooldown, [self] {
    if (self) self->_isHitCooldown = false;
  });
}

}  // namespace korvath
