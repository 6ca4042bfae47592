#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class ButtonComponent;

/// A panel of buttons, one a language: each button's object is named after the language it picks
/// ("ChineseTraditional"), and a click makes that the game's text language at once.
class LanguageWindow final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnDestroy() override;
  void ButtonOnClick(ButtonComponent& button);

  std::vector<Ref<ButtonComponent>> _buttonComponents;
};

/// Keeps a grid of cells inside its parent's width: narrows the cells and their gaps when the grid would spill
/// over, and gives back the authored sizes once there is room again.
class GridScaler final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;

  Ref<class GridLayout> _grid;
  Ref<class RectTransform> _rectTransform;
  Ref<class RectTransform> _parentRect;
  float _maxCellSize = 0;
  float _maxSpacingX = 0;
  float _evaluatedParentWidth = 0;
};

/// Writes the build's version ("ver 1.6.0-1") into the label on its object.
class GameVersion final : public Component {
 private:
  void Start() override;
};

/// Insets two interface roots and retunes their canvases on very elongated displays, whenever the gameplay
/// camera turns between portrait and landscape; on ordinary displays the authored layout stays.
class ScreenController final : public Component {
 public:
  void Describe(Fields& fields) override;
  /// The margins for the current screen, as the camera's orientation change applies them.
  void GameplayCameraOnOrientationChanged();

 private:
  void Awake() override;
  void OnDestroy() override;

  Ref<class RectTransform> _screen1, _screen2;
  Ref<class Canvas> _canvasScaler1, _canvasScaler2;
  int _portraitSideOffsetS8 = 0;
  int _portraitBotOffsetS8 = 0;
  int _landscapeSideOffsetS8 = 0;
  float _portraitScalerMatchGalaxy = 0;
  float _landscapeScalerMatchGalaxy = 1;
};

}  // namespace korvath
