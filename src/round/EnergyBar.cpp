/*
 * Shows the dash budget as a row of cells, taken from the scene or made on waking.
 * CharacterController reports the remaining dashes or a refusal through Instance, and each call is
 * passed on to the icons.
 */
#include "round/EnergyBar.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "round/EnergyIcon.h"

namespace korvath {

KORVATH_COMPONENT(EnergyBar);

void EnergyBar::Describe(Fields& fields) {
  fields("_energyIconPref", _energyIconPref).Optional();
  fields("_maxEnergy", _maxEnergy).AtLeast(1);
  fields("_energyIcons", _energyIcons);
}

// Cells already placed in the bar are used as they stand; otherwise the bar makes its own in order.
void EnergyBar::Awake() {
  Instance = this;
  // Filling the list only when it is empty keeps placed cells from being doubled.
  if (!_energyIcons.empty() || !_energyIconPref) return;
  for (int i = 0; i < _maxEnergy; ++i) {
    GameObject& cell = Instantiate(_energyIconPref->GetGameObject(), std::nullopt, &GetTransform(), false);
    _energyIcons.emplace_back(cell.GetComponent<EnergyIcon>());
  }
}

// With 5 cells and an energy of 2, cells 0 and 1 are charged and the other three wasted; an energy
// above the cell count just charges them all.
void EnergyBar::UpdateEnergy(int energy) {
  for (int i = 0; i < static_cast<int>(_energyIcons.size()); ++i) {
    EnergyIcon* icon = _energyIcons[static_cast<size_t>(i)].Get();
    if (!icon) continue;
    if (i < energy)
      icon->Charged();
    else
      icon->Wasted();
  }
}

void EnergyBar::NoEnergy() {
  for (const Ref<EnergyIcon>& icon : _energyIcons)
    if (icon) icon->Unavailable();
}

void EnergyBar::Recharge() {
  _curEnergy = _maxEnergy;
  for (const Ref<EnergyIcon>& icon : _energyIcons)
    if (icon) icon->Charged();
}

}  // namespace korvath
