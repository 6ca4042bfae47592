#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class EnergyIcon;

/// The row of cells that shows the hero's sliding-dash budget in Downhill. Reached through `Instance`, set when
/// it wakes; makes its cells from a template unless the bar already holds some.
class EnergyBar final : public Component {
 public:
  static inline Ref<EnergyBar> Instance;

  /// The first `energy` cells charged, the rest wasted.
  void UpdateEnergy(int energy);
  void NoEnergy();
  void Recharge();

  void Describe(Fields& fields) override;

 private:
  void Awake() override;

  Ref<EnergyIcon> _energyIconPref;
  int _maxEnergy = 3;
  int _curEnergy = 0;
  std::vector<Ref<EnergyIcon>> _energyIcons;
};

}  // namespace korvath
