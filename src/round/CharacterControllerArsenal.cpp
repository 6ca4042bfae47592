/*
 * Equips the hero and fits him to the world he enters. A picked-up spell is instantiated from its
 * catalogue template as a child of the hero and goes either into the list of passive spells or
 * into the single active slot, which is the one a cast uses and the spell display shows. A world
 * change tints him first and, for Downhill, then gives him a parachute and takes his weapons. The
 * motion code's dash and bump endings are turned here into shots of the active weapon.
 */
#include "arsenal/spells/Scroll.h"
#include "arsenal/weapons/Bomb.h"
#include "arsenal/weapons/Weapon.h"
#include "arsenal/weapons/WeaponsController.h"
#include "core/CoroutinesHolder.h"
#include "core/ExtentionMethods.h"
#include "core/Tags.h"
#include "level/DayNightSpritesController.h"
#include "platform/animation/Animator.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/TrailRenderer.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/CharacterController.h"
#include "round/CommonCharactersParameters.h"
#include "round/effects/EffectController.h"
#include "ui/ScrollInterface.h"
#include "ui/UIController.h"

namespace korvath {

// The type test is what makes the cast valid: a weapon reporting Bomb has to be a Bomb object.
// Contact calls this when the hero comes down on a monster.
void CharacterController::HeadJump() {
  if (Weapon* held = _weapons ? _weapons->Active() : nullptr; held && held->Type() == WeaponType::Bomb)
    static_cast<Bomb*>(held)->TryToDrop();
}

void CharacterController::UseScroll() {
  if (!_scroll || !_scroll->IsReady) return;
  ExtentionMethods::SafeInvoke(SpellUsed, *this, *_scroll);
  // Listeners of SpellUsed have just run and may have taken the spell away, so the slot is tested
  // again.
  if (_scroll) _scroll->Use();
}

void CharacterController::RemoveScroll() {
  if (_scroll) Destroy(_scroll->GetGameObject());
  for (const Ref<Scroll>& spell : _passiveSpells)
    if (spell) Destroy(spell->GetGameObject());
  _scroll.Reset();
  // Followers are only forgotten here, not destroyed, unlike the spell objects above.
  FlyingFollowers.clear();
  _passiveSpells.clear();
  if (UIController* director = UIController::Instance(); director && director->ScrollInterface())
    director->ScrollInterface()->Hide();
}

void CharacterController::UpdateScrollCooldown() {
  if (_scroll) _scroll->RestoreEnergy();
}

// Initialize runs before the spell is stored, so a spell in the slot or the list already knows its
// hero. Passive spells pile up without a check for duplicates: picking the same one up twice
// leaves two entries.
Scroll* CharacterController::GiveSpell(const SpellsData::DictionaryElement& spell) {
  Scroll* scrollTemplate = spell.Value().Scroll();
  if (!scrollTemplate) return nullptr;
  Scroll& made = Instantiate(*scrollTemplate, GetTransform().Position());
  made.GetTransform().SetRotation(0);
  made.GetTransform().SetParent(&GetTransform(), true);
  made.Initialize(*this);
  if (spell.Value().IsPassive()) {
    _passiveSpells.emplace_back(made);
    return &made;
  }
  // The old active spell must go before the slot is overwritten, or it would stay a child of the
  // hero with nothing here pointing to it.
  if (_scroll) Destroy(_scroll->GetGameObject());
  _scroll = &made;
  // The cast and breakthrough state belongs to the spell just replaced; left set, it would carry
  // over to the new one.
  _isScrollCast = false;
  _scrollCastTimer = 0;
  _isBreakThrough = false;
  return &made;
}

void CharacterController::PickUpScroll(const SpellsData::DictionaryElement& spell) {
  Scroll* made = GiveSpell(spell);
  if (!made) return;
  made->GetTransform().SetLocalScale({1, 1});
  if (spell.Value().IsPassive()) return;
  if (UIController* director = UIController::Instance(); director && director->ScrollInterface())
    director->ScrollInterface()->SetSpellIcon(spell);
}

void CharacterController::WorldChanged(WorldName world) {
  AdjustColor(world);
  if (world != WorldName::Downhill) return;
  if (GameObject* parachute = CommonCharactersParameters::Parachute()) {
    GameObject& made = Instantiate(*parachute, std::nullopt, &GetTransform(), false);
    made.GetTransform().SetLocalPosition({0, 0, 0.01f});
    _parachute = &made;
  }
  if (WeaponsController* weapons = Weapons()) {
    // The empty-handed entry becomes active before the drops, so the hero is no longer holding a
    // weapon that is being thrown away.
    for (Weapon* weapon : weapons->Weapons())
      if (weapon->Type() == WeaponType::None) {
        weapons->SetActive(weapon);
        break;
      }
    for (Weapon* weapon : weapons->Weapons()) weapon->Drop({0, 0, 0});
  }
}

void CharacterController::AdjustColor(WorldName world) {
  const WorldColorParameters* tint = CommonCharactersParameters::GetWorldColorParameters(world);
  // A world without a tint of its own colours the hero with its day and night; one with a tint sets it.
  if (auto* dayNight = GetComponent<DayNightSpritesController>()) dayNight->SetEnabled(!tint);
  // A hero tagged to ignore the day cycle keeps his own colours, though the switch above has
  // already been applied to him.
  if (!tint || GetGameObject().CompareTag(Tags::IgnoreDayCycle)) return;
  if (auto* renderer = GetComponent<SpriteRenderer>()) renderer->SetColor(tint->CharacterColor());
  if (_weapons) _weapons->AdjustColor(tint->WeaponColor());
  if (_shortTrail) {
    const Gradient& trail = _shortTrail->ColorGradient();
    // The same colour at both ends makes the trail uniform, while the old alpha keys keep its
    // fade.
    _shortTrail->SetColorGradient(
        Gradient({{tint->CharacterColor(), 0}, {tint->CharacterColor(), 1}}, trail.AlphaKeys()));
  }
  if (auto* effects = GetComponent<EffectController>()) effects->AdjustColor(*tint);
}

// From x = 20 the light appears at 21.5 at once, and the hero follows there 1.5 s later, with the
// shield that Reappear gives. The wait belongs to CoroutinesHolder because the hero himself is
// switched off meanwhile.
void CharacterController::AdventuresTeleportation() {
  Instantiate(*_reviveLight, GetTransform().Position() + glm::vec3(1.5f, 0, 0));
  Ref<CharacterController> self(this);
  CoroutinesHolder::Instance().AfterSeconds(1.5f, [self] {
    if (!self) return;
    const glm::vec3 at = self->GetTransform().Position();
    self->Reappear({at.x + 1.5f, at.y + 0.1f, at.z});
  });
  GetGameObject().SetActive(false);
}

void CharacterController::DownhillKill() {
  Rigidbody->AddForce({0, VertForce});
  PlayRandom(_jumpSounds);
  ExtentionMethods::SafeInvoke(Jumped, *this);
}

void CharacterController::PlayFlash() {
  if (_flashAnim) _flashAnim->Play("Appear", true);
}

void CharacterController::FireOnDashEnd() {
  Weapon* held = _weapons ? _weapons->Active() : nullptr;
  if (!held) return;
  switch (held->Type()) {
    case WeaponType::Knives:
    case WeaponType::Axe:
    case WeaponType::ThrowingSpears:
    case WeaponType::Rockets:
    case WeaponType::Shurikens:
    case WeaponType::Pistol:
    case WeaponType::Blunderbuss:
    case WeaponType::Cannon:
    case WeaponType::StakeGun: held->Use(); break;
    default: break;  // the melee weapons and the bomb answer the hero's events themselves
  }
}

// Shorter than the dash list: Bump already uses the axe as the bump starts, and throwing spears
// are thrown at the end of a dash but not of a bump.
void CharacterController::FireOnBumpEnd() {
  Weapon* held = _weapons ? _weapons->Active() : nullptr;
  if (!held) return;
  switch (held->Type()) {
    case WeaponType::Knives:
    case WeaponType::Rockets:
    case WeaponType::Shurikens:
    case WeaponType::Pistol:
    case WeaponType::Blunderbuss:
    case WeaponType::Cannon:
    case WeaponType::StakeGun: held->Use(); break;
    default: break;
  }
}

}  // namespace korvath
