/*
 * Handles contacts with one brick of a tower, and its breaking. Contact judges the hero by his
 * dash and speed; a dash blows this brick and then tells the building, which calls Blow on the
 * others. Blow marks the brick and drops it at once, while Burst follows through the coroutine
 * holder after a delay.
 */
#include "level/downhill/IceBrick.h"

#include "core/CoroutinesHolder.h"
#include "core/Layers.h"
#include "core/data/GameDataSettings.h"
#include "enemies/MountainOrk.h"
#include "enemies/ParticlesManager.h"
#include "level/downhill/IceBuilding.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Random.h"
#include "round/CharacterController.h"
#include "ui/UiAudioManager.h"

namespace korvath {

KORVATH_COMPONENT(IceBrick);

namespace {
constexpr float kDeadlySpeed = 15;  // an intact tower kills a hero sliding faster than this
constexpr int kCubes = 60;
}  // namespace

void IceBrick::Describe(Fields& fields) {
  fields("_building", _building);
  fields("_blowOffset", _blowOffset).AtLeast(0);
  fields("_ork", _ork).Optional();
}

void IceBrick::OnCollisionEnter2D(const Collision2D& collision) { Contact(collision); }
void IceBrick::OnCollisionStay2D(const Collision2D& collision) { Contact(collision); }

void IceBrick::Contact(const Collision2D& collision) {
  if (collision.layer == Layer::Hero && !IsDestroyed() && collision.gameObject) {
    auto* hero = collision.gameObject->GetComponent<CharacterController>();
    for (const ContactPoint2D& contact : collision.contacts) {
      // Blow below sets the destroyed flag, so the remaining contact points of the same collision
      // neither recharge the dash again nor kill.
      if (!hero || IsDestroyed()) break;
      if (!(contact.normal.x > 0 && contact.normal.y <= 0)) continue;
      if (hero->IsDashing || hero->IsJustDashed()) {
        // Blow comes before BrickDestroyed: the building also reaches this brick in its own row,
        // and that second Blow then returns at once, leaving the struck brick its delay of 0.
        Blow(0);
        hero->RechargeDashLimit();
        if (_building) _building->BrickDestroyed(*this);
      } else if (_building && !_building->Broken && hero->Velocity.x > kDeadlySpeed) {
        hero->SpeedDeath();
      }
    }
  }
  MountainOrk::HitByIce(collision);
}

void IceBrick::Blow(int index) {
  if (IsDestroyed()) return;
  SetIsDestroyed(true);
  if (auto* box = GetComponent<BoxCollider2D>()) box->SetEnabled(false);
  if (auto* body = GetComponent<Rigidbody2D>()) {
    // A kinematic body does not answer to forces, so it is released before the push and the spin.
    body->SetIsKinematic(false);
    body->AddForce({static_cast<float>(Random::Range(100, 500)), static_cast<float>(Random::Range(0, 100))});
    body->AddTorque(static_cast<float>(Random::Range(0, -20)));
  }
  if (_ork) _ork->TowerDeath();
  Ref<IceBrick> self(this);
  // Index 3 with a blow offset of 0.03 bursts 0.09 seconds later. The brick may be gone by then,
  // so the callback tests its Ref first.
  CoroutinesHolder::Instance().AfterSeconds(index > 0 ? static_cast<float>(index) * _blowOffset : 0, [self, index] {
    if (self) self->Burst(index);
  });
}

// The brick vanishes in a burst of cubes; only every other one rings, so a falling tower is not a din.
void IceBrick::Burst(int index) {
  if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->SetEnabled(false);
  if (ParticlesManager* particles = ParticlesManager::Instance())
    particles->IceSplintersCubes(GetTransform().Position(), kCubes);
  // The struck brick has index 0 and rings. The building passes list position plus one, so
  // position 0 is silent and position 1 rings.
  if (GameData::Settings::IsSoundsTurnedOff() || index % 2 != 0) return;
  auto* source = GetComponent<AudioSource>();
  UiAudioManager* sounds = UiAudioManager::Instance();
  if (!source || !sounds) return;
  const auto& clips = sounds->DownhillIceTowerBrickDestroyedClips();
  if (clips.empty()) return;
  // The emptiness check above keeps the range from being empty and the index within the list.
  const auto& clip = clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))];
  if (clip) source->PlayOneShot(*clip);
}

}  // namespace korvath
