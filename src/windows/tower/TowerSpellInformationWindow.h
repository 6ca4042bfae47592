#pragma once
#include "arsenal/spells/SpellsData.h"
#include "ui/Window.h"

namespace korvath {

class BackButtonHandler;
class CanvasImage;
class TextLocalizator;

/// A spell's details from its tower card: its name, icon, and the damage it deals at the tower's power.
class TowerSpellInformationWindow final : public Window {
 public:
  using Window::Show;
  void Show(const SpellsData::DataContainer& spell);

  void Describe(Fields& fields) override;

 private:
  void Awake() override;

  Ref<TextLocalizator> _spellTitleLabel;
  Ref<CanvasImage> _spellIcon;
  Ref<TextLocalizator> _damageLabel;
  Ref<BackButtonHandler> _backButtonHandler;
};

}  // namespace korvath
