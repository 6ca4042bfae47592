/*
 * Shows how far the finished round got towards the next missing follower's distance. Show picks
 * that follower, fills in the pictures and range, and schedules the fill; when the delay ends, it
 * sets the flag that lets Update animate the bar. Hide cancels a pending fill and resets the bar
 * and label, so the next Show starts clean. Instance is empty until Start has run.
 */
#include "ui/RoundProgressView.h"

#include <algorithm>
#include <string>

#include "arsenal/followers/Follower.h"
#include "arsenal/followers/FollowersData.h"
#include "core/CoroutinesHolder.h"
#include "core/texts/TextLocalizator.h"
#include "level/LevelController.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/Slider.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "round/CharacterController.h"
#include "round/GameController.h"

namespace korvath {

KORVATH_COMPONENT(RoundProgressView);

namespace {
constexpr float kFillDelay = 0.5f;

// A missing object or one without an Animator is skipped, so the animations are optional.
void Play(GameObject* object, const char* state) {
  if (!object) return;
  if (auto* animator = object->GetComponent<Animator>()) animator->Play(state, true);
}
}  // namespace

void RoundProgressView::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_roundProgressView", _roundProgressView);
  fields("_hero", _hero);
  fields("_pointsLable", _pointsLable);
  fields("_slider", _slider);
  fields("_curve", _curve);
  fields("_finishTarget", _finishTarget);
  fields("_finishText", _finishText);
  fields("_updateTime", _updateTime).Above(0);
}

void RoundProgressView::Start() { _instance = this; }

void RoundProgressView::Show(int points) {
  // A second call while the view is visible is ignored, so it cannot restart a fill or change its
  // points midway.
  if (!_roundProgressView || _roundProgressView->ActiveSelf()) return;
  const FollowersData::DictionaryElement* target = FollowersData::FirstMissing();
  const WorldName world = LevelController::CurrentWorldName().Value();
  // No bar appears when no follower is missing, when the next one's distance is -1, or in the
  // adventure worlds.
  if (!target || target->Value().FollowerSaveDistance() == -1 || world == WorldName::Tropics ||
      world == WorldName::Ghostland || world == WorldName::Downhill)
    return;
  if (_finishTarget) _finishTarget->SetSprite(target->Value().IconProgressView());
  if (_finishText) _finishText->SetLocalizationKey(target->Value().Name().key);
  if (CharacterController* hero = GameController::PlayerCharacter(); hero && _hero)
    if (auto* picture = _hero->GetComponent<CanvasImage>()) picture->SetSprite(hero->PreviewSprite());
  _points = points;
  _finishPoints = target->Value().FollowerSaveDistance();
  _roundProgressView->SetActive(true);
  const Follower* follower = target->Value().Follower();
  const bool floats =
      follower && (follower->FollowerType() == FollowerType::Falcon || follower->FollowerType() == FollowerType::Fay);
  if (_finishTarget) Play(&_finishTarget->GetGameObject(), floats ? "FalconFloating" : "Jump");
  if (_slider) _slider->SetRange(0, static_cast<float>(_finishPoints));
  _updateTimer = 0;
  Ref<RoundProgressView> self(this);
  // The handle is kept so that Hide can cancel the wait. The flag is raised only if the view still
  // exists by then.
  CoroutinesHolder::AfterSeconds(_fillDelay, kFillDelay, [self] {
    if (self) self->_isUpdating = true;
  });
}

void RoundProgressView::Update() {
  if (!_isUpdating) return;
  _updateTimer += Time::DeltaTime();
  if (_updateTimer >= _updateTime) {
    // Clamped so that the final slider update below uses exactly the curve's end: with a duration
    // of 1, a timer of 1.02 becomes 1.
    _updateTimer = _updateTime;
    _isUpdating = false;
    Play(_hero.Get(), "Fall");
    if (_pointsLable) {
      _pointsLable->GetGameObject().SetActive(true);
      _pointsLable->SetText(std::to_string(_points));
    }
  }
  // The slider's range ends at the follower's distance, so the points set where the bar stops.
  // With 120 points of 300, a curve value of 0.5 gives 60, a fifth of the bar.
  if (_slider) _slider->SetValue(static_cast<float>(_points) * _curve.Evaluate(_updateTimer / _updateTime));
}

bool RoundProgressView::IsShown() const { return _roundProgressView && _roundProgressView->ActiveSelf(); }

void RoundProgressView::Hide() {
  // Without this, hiding within the half second would let the fill start on a hidden view.
  CoroutinesHolder::Stop(_fillDelay);
  if (_roundProgressView) _roundProgressView->SetActive(false);
  _points = 0;
  _isUpdating = false;
  if (_slider) _slider->SetValue(0);
  if (_pointsLable) _pointsLable->GetGameObject().SetActive(false);
}

}  // namespace korvath
