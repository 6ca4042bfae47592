#pragma once
#include <optional>

#include "arsenal/followers/FollowersData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class ButtonComponent;
class CanvasImage;
class GameObject;
class Label;
class TextLocalizator;
class ToggleComponent;

/// One row of the followers window: the companion's picture and name on the background of one the player has or
/// has not, the switch that takes it along, and for one not had yet the button that buys it for stars.
class FollowersWindowItem final : public Component {
 public:
  const FollowersData::DictionaryElement* FollowerData() const { return _followerData; }
  void SetFollowerData(const FollowersData::DictionaryElement* element);
  ToggleComponent* SelectionToggle() const { return _selectionToggle.Get(); }
  ButtonComponent* BuyButton() const { return _buyButton.Get(); }

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void UpdateState();
  void SelectionToggleStateOnChanged(ToggleComponent& toggle, bool on);
  void SelectedFollowerOnChanged(std::optional<FollowerType> selected);
  void BuyButtonOnClick(ButtonComponent& button);
  void Purchase(bool confirmed);

  Ref<CanvasImage> _icon;
  Ref<TextLocalizator> _nameLabel;
  Ref<GameObject> _availableBackground;
  Ref<GameObject> _unavailableBackground;
  Ref<ToggleComponent> _selectionToggle;
  Ref<ButtonComponent> _buyButton;
  Ref<Label> _buyPriceLabel;
  const FollowersData::DictionaryElement* _followerData = nullptr;  // an entry of the catalogue, which outlives rows
  bool _isHooked = false;
};

}  // namespace korvath
