#pragma once
#include <vector>

#include "core/SecureInt32.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class BackButtonHandler;
class ButtonComponent;
class GameObject;
class Label;
class RectTransform;
class ScrollView;
class TextLocalizator;
class TowerLevelBlock;

/// The spell tower's screen, opened from the start menu: the tower's levels as a scroll with the highest at the
/// top, each with its spell cards, the build button on the next level, and the power row that raises every
/// spell's damage for stars. Building a level closes the screen and the hero's tower grows a floor.
class TowerScreen final : public Component {
 public:
  void Show();
  void Hide();
  void CenterOnLevel(int level);
  const std::vector<Ref<TowerLevelBlock>>& LevelBlocks() const { return _levelBlocks; }

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void RefreshPower();
  void IncreasePowerButtonOnClick(ButtonComponent& button);
  void CloseButtonOnClick(ButtonComponent& button);
  void CurrentLevelOnChanged(SecureInt32 level);

  Ref<GameObject> _stars;
  Ref<GameObject> _starsIcon;
  Ref<GameObject> _crowns;
  Ref<GameObject> _crownsIcon;
  Ref<RectTransform> _content;
  Ref<ScrollView> _scrollRect;
  Ref<TowerLevelBlock> _levelBlockTemplate;
  Ref<TextLocalizator> _powerLabel;
  Ref<ButtonComponent> _increasePowerButton;
  Ref<Label> _increasePowerPriceLabel;
  Ref<BackButtonHandler> _backButtonHandler;
  Ref<ButtonComponent> _closeScreenButton;
  std::vector<Ref<TowerLevelBlock>> _levelBlocks;
  bool _listening = false;
};

}  // namespace korvath
