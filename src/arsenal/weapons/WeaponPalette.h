#pragma once
#include <vector>

#include "arsenal/weapons/WeaponType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class CharacterController;
class ChestScript;
class WeaponSlot;
class WeaponsController;

/// The in-round row of weapon buttons, one per kind the hero carries. Hidden until the player has opened a chest
/// for the first time ever; from then on shown at every round start. Pressing a slot holds its weapon.
class WeaponPalette final : public Component {
 public:
  /// Rebuilds the slots for a new hero's weapons.
  void Initialize(WeaponsController& weaponsController);
  void Show();
  void Hide();

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void OnDestroy() override;
  void SlotOnSelected(WeaponType type);
  void ChestScriptOnOpened(ChestScript& chest, CharacterController& hero, WeaponType type);

  Ref<WeaponSlot> _slotTemplate;
  std::vector<Ref<WeaponSlot>> _weaponSlots;
  Ref<WeaponsController> _weaponsController;
};

}  // namespace korvath
