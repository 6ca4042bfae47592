/*
 * Keeps what the weapons share: the tie to the hero, the level, the held flag and the two looks.
 * Initialize joins the class-wide death and revival events, Start links the looks to the held flag
 * and sets the first level, and OnDestroy undoes both. After that the looks follow _isActive
 * through IsActiveOnChanged, except that Drop hides them directly.
 */
#include "arsenal/weapons/Weapon.h"

#include <set>

#include "arsenal/weapons/WastedWeapon.h"
#include "core/data/GameDataSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Fields.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/CharacterController.h"

namespace korvath {

void Weapon::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_weaponPaletteIcon", _weaponPaletteIcon).Optional();
  fields("_weaponAcquisitionIcon", _weaponAcquisitionIcon).Optional();
  fields("_localizationKey", _localizationKey);
  fields("_active", _active).Optional();
  fields("_backpacked", _backpacked).Optional();
  fields("_wastedWeapon", _wastedWeapon).Optional();
  fields("_initialLevel", _initialLevel).AtLeast(0);
}

void Weapon::Initialize(CharacterController& owner) {
  _owner = owner;
  CharacterController::Died.Add(this, &Weapon::OwnerOnDied);
  CharacterController::Revived.Add(this, &Weapon::OwnerOnRevived);
}

void Weapon::Start() {
  // A weapon of type None never has its looks switched by the held flag; OnDestroy and
  // OwnerOnRevived make the same exception.
  if (Type() != WeaponType::None) _isActive.Changed.Add(this, &Weapon::IsActiveOnChanged);
  _level.SetValue(_initialLevel);
}

void Weapon::OnDestroy() {
  CharacterController::Died.Remove(this, &Weapon::OwnerOnDied);
  CharacterController::Revived.Remove(this, &Weapon::OwnerOnRevived);
  if (Type() != WeaponType::None) _isActive.Changed.Remove(this, &Weapon::IsActiveOnChanged);
}

void Weapon::Drop(glm::vec3 position) {
  if (_active) _active->SetActive(false);
  if (_backpacked) _backpacked->SetActive(false);
  if (_wastedWeapon) Instantiate(*_wastedWeapon, position).GetTransform().SetRotation(0);
}

void Weapon::AdjustColor(Color color) {
  // A set, so that a renderer found under both looks, as when one is nested in the other, is
  // tinted once.
  std::set<SpriteRenderer*> renderers;
  for (const Ref<GameObject>* look : {&_active, &_backpacked}) {
    // Passes over a look that isn't assigned or isn't showing; a look that appears later keeps its
    // own colour until the next call.
    if (!*look || !(*look)->ActiveInHierarchy()) continue;
    for (SpriteRenderer* renderer : (*look)->GetComponentsInChildren<SpriteRenderer>()) renderers.insert(renderer);
  }
  for (SpriteRenderer* renderer : renderers) renderer->SetColor(color);
}

void Weapon::PlaySound(AudioSource* source) {
  if (source && !GameData::Settings::IsSoundsTurnedOff()) source->Play();
}

void Weapon::OwnerOnDied(CharacterController& /*hero*/) {
  // At level 0 the weapon hasn't been found, so there is nothing to drop.
  if (_level.Value() > 0 && _owner) Drop(_owner->GetTransform().Position());
}

void Weapon::OwnerOnRevived(CharacterController& hero) {
  // Drop hid the looks without touching _isActive, so no change will be announced on revival; the
  // handler is called by hand with the current value to bring the right look back.
  if (_owner && &hero == _owner.Get() && Type() != WeaponType::None) IsActiveOnChanged(_isActive.Value());
}

void Weapon::IsActiveOnChanged(bool value) {
  if (_active) _active->SetActive(value);
  // Held shows only the first look. Not held at level 2 shows only the carried one, and not held
  // at level 0 shows neither.
  if (_backpacked) _backpacked->SetActive(!value && _level.Value() > 0);
}

}  // namespace korvath
