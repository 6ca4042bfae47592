#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class EnergyIcon;

/// The row of cells that shows the hero's budget of dashes while he slides downhill. Reached through
/// `Instance`, set when it wakes; the interface shows and hides it.
class EnergyBar final : public Component {
 public:
  static inline Ref<EnergyBar> Instance;

  /// The first `energy` cells charged, the rest wasted.
  void UpdateEnergy(int energy);
  /// Every cell unavailable: a dash was refused.
  void NoEnergy();
  void Recharge();
  const std::vector<Ref<EnergyIcon>>& Icons() const { return _energyIcons; }

  void Describe(Fields& fields) override;

 private:
  void Awake() override;

  Ref<EnergyIcon> _energyIconPref;
  int _maxEnergy = 5;
  int _curEnergy = 0;
  std::vector<Ref<EnergyIcon>> _energyIcons;
};

}  // namespace korvath
