/*
 * Reuses the living monster instead of removing it: the sprite, layer and hop settings change,
 * while its collider and animator are left alone. Neither Vanish nor Tumble is called.
 */
#include "enemies/deaths/GiftDeathEffect.h"

#include "core/Layers.h"
#include "enemies/Monster.h"
#include "enemies/MonstersData.h"
#include "enemies/ParticlesManager.h"
#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace korvath {

KORVATH_COMPONENT(GiftDeathEffect);

namespace {
constexpr float kHop = 500;
constexpr float kRest = 2;  // seconds, the most a gift box waits between hops
}  // namespace

void GiftDeathEffect::Apply(GameObject*, DeathType) {
  Transform& transform = GetTransform();
  const glm::vec3 position = transform.Position();
  if (ParticlesManager* particles = ParticlesManager::Instance()) particles->WhiteParticles(position, 20);
  korvath::Monster* monster = Monster();
  if (monster && monster->FlashAnimator()) monster->FlashAnimator()->Play("Flash", true);
  // Without a monster the size is unknown and the small box is used.
  if (korvath::SpriteRenderer* sprite = SpriteRenderer())
    sprite->SetSprite(monster && monster->IsBig() ? MonstersData::BigGiftBoxSprite() : MonstersData::GiftBoxSprite());
  if (Rigidbody2D* body = Rigidbody()) {
    // Cleared first, so the opening hop does not depend on how the orc was moving.
    body->SetVelocity({0, 0});
    body->AddForce({0, kHop});
  }
  GetGameObject().SetLayer(Layer::OpenedChest);
  if (monster) {
    monster->IsDead = true;
    monster->SetGroundedTimeout(kRest);
    // Halves the current value, 800 to 400, so a second Apply would halve it again.
    monster->VertForce /= 2;
  }
  // Moves the box to depth 0 and keeps x and y.
  transform.SetPosition({position.x, position.y, 0});
}

}  // namespace korvath
