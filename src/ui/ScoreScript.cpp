#include "ui/ScoreScript.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/RectTransform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/input/Screen.h"
#include "platform/scene/GameObject.h"
#include "round/GameplayCamera.h"

namespace korvath {

KORVATH_COMPONENT(ScoreScript);

void ScoreScript::Describe(Fields& fields) {
  fields("_middleHalfWidth", _middleHalfWidth).AtLeast(0);
  fields("_edgeMargin", _edgeMargin).AtLeast(0);
  fields("_asideScale", _asideScale).AtLeast(0.1f);
  fields("_asideDrop", _asideDrop);
}

void ScoreScript::Start() {
  _text = GetGameObject().GetComponentInChildren<Label>(true);
  _animScore = GetGameObject().GetComponent<Animator>();
  _instance = this;
  if (_text) _text->SetText(std::to_string(ShownScore));
  if (auto* number = _text ? _text->GetComponent<RectTransform>() : nullptr) _numberSize = number->SizeDelta();
  GameplayCamera::OrientationChanged.Add(this, &ScoreScript::GameplayCameraOnOrientationChanged);
}

void ScoreScript::OnDestroy() {
  GameplayCamera::OrientationChanged.Remove(this, &ScoreScript::GameplayCameraOnOrientationChanged);
}

// The end-of-round pose belongs to the screen's shape: a turn while it is held takes the other one.
void ScoreScript::GameplayCameraOnOrientationChanged() {
  if (_isInGameOverPose) GameOver();
}

void ScoreScript::Update() {
  if (_aside) PlaceAside();
  if (Score == ShownScore) return;
  if (_text) _text->SetText(std::to_string(Score));
  ShownScore = Score;
  if (_animScore) _animScore->Play("Blink", true);
}

void ScoreScript::GameOver() {
  if (!_animScore) return;
  const auto cameras = GameObject::FindObjectsOfType<GameplayCamera>();
  const bool portrait = cameras.empty() || cameras.front()->IsPortrait();
  _animScore->Play(portrait ? "GameOver" : "GameOverLandscape", true);
  _isInGameOverPose = true;
  _aside = !portrait;
  if (_aside)
    PlaceAside();
  else
    RestoreSize();
}

void ScoreScript::GameRestart() {
  _isInGameOverPose = false;
  _aside = false;
  RestoreSize();
  if (_animScore) _animScore->Play("Idle", true);
}

// The room runs from the left margin to the middle's edge, whatever the screen's width; the number stands in its
// middle, as wide as the room at the top of the pop, and shrinks when it is longer.
void ScoreScript::PlaceAside() {
  auto* number = _text ? _text->GetComponent<RectTransform>() : nullptr;
  auto* score = GetGameObject().GetComponent<RectTransform>();
  Canvas* canvas = score ? score->RootCanvas() : nullptr;
  if (!number || !canvas) return;
  // The screen turned or resized since the canvas was last laid out: it takes the new size first.
  const glm::vec2 drawn = canvas->Size() * canvas->ScaleFactor() - glm::vec2(Screen::Size());
  if (std::abs(drawn.x) > 0.5f || std::abs(drawn.y) > 0.5f) canvas->Layout();
  const float width = canvas->Size().x;
  const float left = _edgeMargin, right = width / 2 - _middleHalfWidth;
  if (right <= left) return;
  const float centre = score->CanvasRect().Center().x;
  const glm::vec2 size{std::min(_numberSize.x, (right - left) / _asideScale), _numberSize.y};
  if (number->SizeDelta() != size) number->SetSizeDelta(size);
  // The number hangs from the middle of the score's box, which hangs from the top.
  const glm::vec2 place{(left + right) / 2 - centre, score->Size().y / 2 - _asideDrop};
  if (number->AnchoredPosition() != place) number->SetAnchoredPosition(place);
}

void ScoreScript::RestoreSize() {
  if (auto* number = _text ? _text->GetComponent<RectTransform>() : nullptr; number && _numberSize.x > 0)
    number->SetSizeDelta(_numberSize);
}

}  // namespace korvath
