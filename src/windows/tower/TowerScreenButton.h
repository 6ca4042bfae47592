#pragma once
#include "platform/scene/Ref.h"
#include "ui/ButtonComponent.h"

namespace korvath {

class TowerScreen;

/// The start menu's tower button: opens the spell tower's screen, which is hidden (and so deaf to messages)
/// until then.
class TowerScreenButton final : public ButtonComponent {
 public:
  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnDestroy() override;
  void TowerScreenButtonOnClick(ButtonComponent& button);

  Ref<TowerScreen> _towerScreen;
};

}  // namespace korvath
