#pragma once
#include <string>

#include "platform/scene/Ref.h"
#include "ui/Window.h"

namespace korvath {

class ButtonComponent;
class GameObject;
class Label;

/// Refills energy: a free refill for a rewarded video, with a cool-down of its own, and two refills for crowns.
/// A refill may take the energy above the cap that the time-based restore keeps to.
class RestoreEnergyWindow final : public Window {
 public:
  void AddEnergy(int energyCount);

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void AdManagerOnAdFinished(std::string tag);
  void AdRestoreOnClick(ButtonComponent&);
  void SmallRestoreOnClick(ButtonComponent&);
  void HugeRestoreOnClick(ButtonComponent&);
  void BuyWithCrowns(int cost, int count);
  void ShowAdOffer(bool available);

  Ref<ButtonComponent> _adRestoreButton;
  int _adRestoreEnergyCount = 1;
  Ref<Label> _adRestoreEnergyCountLabel;
  Ref<GameObject> _adAvailableBackground;
  Ref<GameObject> _adUnavailableBackground;
  Ref<Label> _adTimer;
  std::string _adTimerFormat = "{0:D2}:{1:D2}";
  Ref<ButtonComponent> _smallRestoreButton;
  int _smallRestoreEnergyCount = 3;
  Ref<Label> _smallRestoreEnergyCountLabel;
  int _smallRestoreEnergyCost = 5;
  Ref<Label> _smallRestoreEnergyCostLabel;
  Ref<ButtonComponent> _hugeRestoreButton;
  int _hugeRestoreEnergyCount = 10;
  Ref<Label> _hugeRestoreEnergyCountLabel;
  int _hugeRestoreEnergyCost = 12;
  Ref<Label> _hugeRestoreEnergyCostLabel;
};

}  // namespace korvath
