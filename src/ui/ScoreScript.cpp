#include "ui/ScoreScript.h"

#include <string>

#include "platform/animation/Animator.h"
#include "platform/canvas/Label.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "round/GameplayCamera.h"

namespace korvath {

KORVATH_COMPONENT(ScoreScript);

void ScoreScript::Describe(Fields& /*fields*/) {}

void ScoreScript::Start() {
  _text = GetGameObject().GetComponentInChildren<Label>(true);
  _animScore = GetGameObject().GetComponent<Animator>();
  _instance = this;
  if (_text) _text->SetText(std::to_string(ShownScore));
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
}

void ScoreScript::GameRestart() {
  _isInGameOverPose = false;
  if (_animScore) _animScore->Play("Idle", true);
}

}  // namespace korvath
