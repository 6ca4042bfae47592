/*
 * Resolves what happens when something touches a lone block of ice. Enter and stay callbacks both
 * go to Contact, so a dash begun while already touching the ice still counts. Contact offers the
 * collision to MountainOrk first, then weighs each of the hero's contact points by its normal, his
 * dash and his speed.
 */
#include "level/downhill/IceObstacle.h"

#include "core/Layers.h"
#include "core/data/GameDataSettings.h"
#include "enemies/MountainOrk.h"
#include "enemies/ParticlesManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/scene/GameObject.h"
#include "round/CharacterController.h"

namespace korvath {

KORVATH_COMPONENT(IceObstacle);

namespace {
constexpr float kDeadlySpeed = 15;  // sliding into the ice faster than this kills
constexpr int kSplinters = 50;
}  // namespace

void IceObstacle::Describe(Fields& fields) {
  fields("_sprite", _sprite);
  fields("_collider", _collider);
  fields("_spriteBroken", _spriteBroken).Optional();
}

void IceObstacle::OnCollisionEnter2D(const Collision2D& collision) { Contact(collision); }
void IceObstacle::OnCollisionStay2D(const Collision2D& collision) { Contact(collision); }

void IceObstacle::Contact(const Collision2D& collision) {
  if (MountainOrk::HitByIce(collision)) return;
  if (collision.layer != Layer::Hero || IsDestroyed() || !collision.gameObject) return;
  auto* hero = collision.gameObject->GetComponent<CharacterController>();
  if (!hero) return;
  for (const ContactPoint2D& contact : collision.contacts) {
    // Once a point has shattered the block, the rest are ignored, so one collision recharges the
    // dash only once.
    if (IsDestroyed()) return;
    const glm::vec2 normal = contact.normal;
    const bool dashing = hero->IsDashing || hero->IsJustDashed();
    if (normal.x > 0 && normal.y <= 0) {
      if (dashing) {
        hero->RechargeDashLimit();
        Shatter();
      } else if (hero->Velocity.x > kDeadlySpeed) {
        hero->SpeedDeath();
      }
    } else if (normal.y < 0 && !dashing) {
      hero->DeathAhead();
    }
  }
}

void IceObstacle::Shatter() {
  if (_collider) _collider->SetEnabled(false);
  if (ParticlesManager* particles = ParticlesManager::Instance())
    particles->IceSplinters(GetTransform().Position() + glm::vec3(0, 1, 0), kSplinters);
  SetIsDestroyed(true);
  if (auto* source = GetComponent<AudioSource>(); source && !GameData::Settings::IsSoundsTurnedOff()) source->Play();
  if (!_sprite) return;
  // Without a broken sprite the block simply disappears.
  if (_spriteBroken)
    _sprite->SetSprite(_spriteBroken.Get());
  else
    _sprite->SetEnabled(false);
}

}  // namespace korvath
