#pragma once
#include <string>

#include "platform/scene/Ref.h"
#include "ui/ButtonComponent.h"

namespace korvath {

class CanvasImage;
class Label;
class TextLocalizator;

/// One helmet offered on the game-over screen. The red dragon costs 300 stars until it is truly the player's (a
/// helmet only lent for a test drive is not); any other is given on the tap.
class BuySkinButton final : public ButtonComponent {
 public:
  static constexpr const char* kRedDragonId = "red_dragon_armor";
  static constexpr int kRedDragonPrice = 300;

  void SetData(std::string characterId);

  void Describe(Fields& fields) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void BuySkinButtonOnClick(ButtonComponent& button);

  Ref<CanvasImage> _skinIcon;
  Ref<TextLocalizator> _skinNameLabel;
  Ref<Label> _skinPriceLabel;
  Ref<CanvasImage> _star;
  std::string _characterId;
};

}  // namespace korvath
