/*
 * Mirrors one weapon's level and held state on a button and reports presses. SetData ties the slot
 * to a weapon by joining its two Changed events, and either change redraws the whole view from the
 * weapon's current values. A press goes out through Selected with the weapon's type; the slot
 * doesn't change the weapon itself.
 */
#include "arsenal/weapons/WeaponSlot.h"

#include <string>

#include "arsenal/weapons/Weapon.h"
#include "core/ExtentionMethods.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/Label.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(WeaponSlot);

void WeaponSlot::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_icon", _icon);
  fields("_level", _level);
  fields("_selectionFrame", _selectionFrame);
  fields("_button", _button);
  fields("_disabledFrameAlpha", _disabledFrameAlpha).Range(0, 1);
  fields("_disabledIconAlpha", _disabledIconAlpha).Range(0, 1);
}

void WeaponSlot::Awake() {
  if (_button) _button->Clicked.Add(this, &WeaponSlot::OnWeaponSlotSelected);
}

void WeaponSlot::OnDestroy() {
  if (_button) _button->Clicked.Remove(this, &WeaponSlot::OnWeaponSlotSelected);
  Unbind();
}

// Leaves the events of the weapon in _weapon, if it still exists. Both SetData and OnDestroy rely
// on it, so a listener added in SetData must also be removed here.
void WeaponSlot::Unbind() {
  Weapon* weapon = _weapon.Get();
  if (!weapon) return;
  weapon->Level().Changed.Remove(this, &WeaponSlot::LevelOnChanged);
  weapon->IsActive().Changed.Remove(this, &WeaponSlot::IsActiveOnChanged);
}

void WeaponSlot::SetData(Weapon* weapon) {
  // Has to come before _weapon is replaced, because Unbind finds the old weapon through that
  // field. Otherwise the old weapon would go on redrawing this slot.
  Unbind();
  _weapon = weapon;
  // With null the slot is only untied: the last picture stays, and a press reports nothing.
  if (!weapon) return;
  if (_icon) _icon->SetSprite(weapon->WeaponPaletteIcon());
  weapon->Level().Changed.Add(this, &WeaponSlot::LevelOnChanged);
  weapon->IsActive().Changed.Add(this, &WeaponSlot::IsActiveOnChanged);
  UpdateView();
}

void WeaponSlot::LevelOnChanged(int /*level*/) { UpdateView(); }
void WeaponSlot::IsActiveOnChanged(bool /*active*/) { UpdateView(); }

void WeaponSlot::OnWeaponSlotSelected() {
  if (_weapon) ExtentionMethods::SafeInvoke(Selected, _weapon->Type());
}

void WeaponSlot::UpdateView() {
  Weapon* weapon = _weapon.Get();
  if (!weapon) return;
  const bool held = weapon->IsActive().Value();
  const int level = weapon->Level().Value();
  // Worked cases with the default alphas: level 0 and not held gives frame 0.3, icon 0.3, no
  // number and a dead button; level 2 and not held gives frame 0.3, icon 1, the number 2 and a
  // live button; level 2 and held gives frame 1, icon 1 and a dead button.
  if (_selectionFrame) ExtentionMethods::SetAlpha(*_selectionFrame, held ? 1 : _disabledFrameAlpha);
  if (_icon) ExtentionMethods::SetAlpha(*_icon, level != 0 ? 1 : _disabledIconAlpha);
  if (_level) {
    _level->GetGameObject().SetActive(level > 0);
    _level->SetText(std::to_string(level));
  }
  if (_button) _button->SetInteractable(!held && level > 0);
}

}  // namespace korvath
