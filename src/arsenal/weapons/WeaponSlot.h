#pragma once
#include "arsenal/weapons/WeaponType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Button;
class CanvasImage;
class Label;
class Weapon;

/// One button of the weapon palette: the weapon's icon, its level, and a frame while it is held. Only a found
/// weapon that is not held can be pressed.
class WeaponSlot final : public Component {
 public:
  Event<WeaponType> Selected;

  void SetData(Weapon* weapon);
  Weapon* GetWeapon() const { return _weapon.Get(); }

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnDestroy() override;
  void LevelOnChanged(int level);
  void IsActiveOnChanged(bool active);
  void OnWeaponSlotSelected();
  void UpdateView();
  void Unbind();

  Ref<CanvasImage> _icon;
  Ref<Label> _level;
  Ref<CanvasImage> _selectionFrame;
  Ref<Button> _button;
  float _disabledFrameAlpha = 0.3f;
  float _disabledIconAlpha = 0.3f;
  Ref<Weapon> _weapon;
};

}  // namespace korvath
