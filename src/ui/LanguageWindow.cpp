/*
 * Holds four independent components: a language picker driven by button clicks, a grid that
 * narrows to its parent's width, a version label, and a controller that insets the interface on
 * elongated screens. The picker and the screen controller work from events they subscribe to in
 * Awake and leave in OnDestroy. The grid checks its parent's width on every frame, and the version
 * label is written once at start.
 */
#include "ui/LanguageWindow.h"

#include "channel/ChannelConfig.h"
#include "core/texts/LocalizationText.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/GridLayout.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/RectTransform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/input/Screen.h"
#include "platform/scene/GameObject.h"
#include "round/GameplayCamera.h"
#include "ui/ButtonComponent.h"

namespace korvath {

KORVATH_COMPONENT(LanguageWindow);
KORVATH_COMPONENT(GridScaler);
KORVATH_COMPONENT(GameVersion);
KORVATH_COMPONENT(ScreenController);

namespace {

// Tries each enum value from 0 up to Unknown and compares names exactly, case included. Unknown
// itself is never returned, so a name that matches nothing gives an empty result. A language
// numbered after Unknown would not be found.
std::optional<SystemLanguage> ParseLanguage(std::string_view name) {
  for (int value = 0; value <= static_cast<int>(SystemLanguage::Unknown); ++value) {
    const auto language = static_cast<SystemLanguage>(value);
    if (language != SystemLanguage::Unknown && SystemLanguageName(language) == name) return language;
  }
  return std::nullopt;
}

}  // namespace

void LanguageWindow::Describe(Fields& fields) { fields("_buttonComponents", _buttonComponents); }

void LanguageWindow::Awake() {
  for (const Ref<ButtonComponent>& button : _buttonComponents)
    if (button) button->Click.Add(this, &LanguageWindow::ButtonOnClick);
}

void LanguageWindow::OnDestroy() {
  for (const Ref<ButtonComponent>& button : _buttonComponents)
    if (button) button->Click.Remove(this, &LanguageWindow::ButtonOnClick);
}

void LanguageWindow::ButtonOnClick(ButtonComponent& button) {
  // The object's name is the only link between a button and its language, so renaming the object
  // changes what it picks. A name that is no language leaves the current one in place.
  if (std::optional<SystemLanguage> language = ParseLanguage(button.GetGameObject().Name()))
    LocalizationText::Language().SetValue(*language);
}

void GridScaler::Describe(Fields& fields) {
  fields("_grid", _grid);
  fields("_rectTransform", _rectTransform);
  fields("_parentRect", _parentRect);
}

// The authored widths have to be read before Update first overwrites them, since they are the
// sizes it scales from and returns to.
void GridScaler::Start() {
  _maxCellSize = _grid->CellSize().x;
  _maxSpacingX = _grid->Spacing().x;
}

void GridScaler::Update() {
  const float parentWidth = _parentRect->Size().x;
  // Only a change of the parent's width leads to new sizes; a change of the grid's own width alone
  // does not. The remembered width starts at 0, so the first real width is always handled.
  if (parentWidth == _evaluatedParentWidth) return;
  const float ownWidth = _rectTransform->Size().x;
  const glm::vec2 cell = _grid->CellSize(), spacing = _grid->Spacing();
  if (ownWidth > parentWidth) {
    // With a parent 600 wide and a grid 800 wide the factor is 0.75, so an authored cell of 200
    // becomes 150 and a gap of 20 becomes 15. Heights and vertical gaps stay as they are.
    const float factor = parentWidth / ownWidth;
    _grid->SetCellSize({factor * _maxCellSize, cell.y});
    _grid->SetSpacing({factor * _maxSpacingX, spacing.y});
  } else {
    _grid->SetCellSize({_maxCellSize, cell.y});
    _grid->SetSpacing({_maxSpacingX, spacing.y});
  }
  _evaluatedParentWidth = parentWidth;
}

void GameVersion::Start() {
  if (Label* text = GetComponent<Label>()) text->SetText("ver " + TrackedBundleVersion::Current().ToString());
  // Only the height of the label depends on the build: 15 with NDEBUG defined, 30 without it. The
  // horizontal position is kept.
  if (auto* rect = GetComponent<RectTransform>()) {
#ifdef NDEBUG
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, 15});
#else
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, 30});
#endif
  }
}

void ScreenController::Describe(Fields& fields) {
  fields("_screen1", _screen1);
  fields("_screen2", _screen2);
  fields("_canvasScaler1", _canvasScaler1);
  fields("_canvasScaler2", _canvasScaler2);
  fields("_portraitSideOffsetS8", _portraitSideOffsetS8);
  fields("_portraitBotOffsetS8", _portraitBotOffsetS8);
  fields("_landscapeSideOffsetS8", _landscapeSideOffsetS8);
  fields("_portraitScalerMatchGalaxy", _portraitScalerMatchGalaxy);
  fields("_landscapeScalerMatchGalaxy", _landscapeScalerMatchGalaxy);
}

void ScreenController::Awake() {
  GameplayCamera::OrientationChanged.Add(this, &ScreenController::GameplayCameraOnOrientationChanged);
}

void ScreenController::OnDestroy() {
  GameplayCamera::OrientationChanged.Remove(this, &ScreenController::GameplayCameraOnOrientationChanged);
}

void ScreenController::GameplayCameraOnOrientationChanged() {
  const std::vector<GameplayCamera*> cameras = GameObject::FindObjectsOfType<GameplayCamera>();
  const glm::vec2 screen = Screen::Size();
  // The first camera found decides the orientation; without a camera the screen's own shape does.
  const bool portrait = cameras.empty() ? screen.y > screen.x : cameras.front()->IsPortrait();
  const double ratio = static_cast<double>(screen.y) / static_cast<double>(screen.x);
  // Height over width: 1080 x 2400 gives 2.22 and 2400 x 1080 gives 0.45, so both go on, while
  // 1920 x 1080 gives 0.56 and stops here with nothing changed.
  if (!(ratio > 2.05) && !(ratio < 0.5)) return;
  const float side = static_cast<float>(portrait ? _portraitSideOffsetS8 : _landscapeSideOffsetS8);
  const float bottom = portrait ? static_cast<float>(_portraitBotOffsetS8) : 0.0f;
  // Left and right edges move inwards by the same margin and the bottom edge rises in portrait
  // only; the top offset is 0.
  for (const Ref<RectTransform>& root : {_screen1, _screen2})
    if (root) root->SetOffsets({side, bottom}, {-side, 0});
  const float match = portrait ? _portraitScalerMatchGalaxy : _landscapeScalerMatchGalaxy;
  for (const Ref<Canvas>& canvas : {_canvasScaler1, _canvasScaler2})
    if (canvas) canvas->SetMatchWidthOrHeight(match);
}

}  // namespace korvath
