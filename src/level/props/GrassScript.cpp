/*
 * Swaps the tuft to its cut sprite and throws up blades, once, when something that cuts enters it.
 * The entry handler decides by layer, with an extra test for the hero, and Cut does the change.
 */
#include "level/props/GrassScript.h"

#include "arsenal/weapons/Weapon.h"
#include "core/Layers.h"
#include "enemies/ParticlesManager.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "round/CharacterController.h"

namespace korvath {

KORVATH_COMPONENT(GrassScript);

namespace {
constexpr int kBlades = 60;
}

void GrassScript::Describe(Fields& fields) {
  fields("_spriteRenderer", _spriteRenderer);
  fields("_updatedSprite", _updatedSprite);
}

void GrassScript::OnTriggerEnter2D(Collider2D& other) {
  if (_isCutted) return;
  const int layer = other.GetGameObject().Layer();
  if (layer != Layer::Hero && layer != Layer::Killer && layer != Layer::GrassCutter && layer != Layer::Blast) return;
  if (layer == Layer::Hero) {
    // The dash and sword test applies only where the collider's own object carries the controller;
    // a hero-layer collider without one cuts the grass straight away.
    if (const auto* hero = other.GetComponent<CharacterController>()) {
      const Weapon* weapon = hero->GetActiveWeapon();
      if (!hero->IsDashing || !weapon || weapon->Type() != WeaponType::Sword) return;
    }
  }
  Cut();
}

void GrassScript::Cut() {
  // Raised first and never lowered here, so later entries return at once even if the sprite or the
  // particles were missing.
  _isCutted = true;
  if (_spriteRenderer) _spriteRenderer->SetSprite(_updatedSprite.Get());
  if (ParticlesManager* particles = ParticlesManager::Instance())
    particles->GrassParticles(GetTransform().Position(), kBlades);
}

}  // namespace korvath
