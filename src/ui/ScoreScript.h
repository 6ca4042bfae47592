#pragma once
#include <glm/vec2.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Animator;
class Label;

/// The big score number of the in-round display: it follows `Score`, blinks on every change, and strikes a pose
/// (one for each orientation) when the round ends. The wide screen's pose stands aside, in the room between the
/// left edge and the middle of the screen that the revive offer and the other centred windows take; the number
/// shrinks to that room rather than run in under them.
class ScoreScript final : public Component {
 public:
  static ScoreScript* Instance() { return _instance.Get(); }
  /// The number's label.
  Label* Number() const { return _text.Get(); }

  /// The points to show; the round director writes it.
  int Score = 0;
  int ShownScore = 0;

  void GameOver();
  void GameRestart();

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void GameplayCameraOnOrientationChanged();
  void PlaceAside();
  void RestoreSize();

  Ref<Label> _text;
  Ref<Animator> _animScore;
  bool _isInGameOverPose = false;
  bool _aside = false;
  /// Half the width of the screen's middle that the pose aside keeps clear of, in canvas units.
  float _middleHalfWidth = 300;
  /// The room's left margin, in canvas units.
  float _edgeMargin = 24;
  /// The largest the pose aside draws the number, at the top of its pop.
  float _asideScale = 1.35f;
  /// Where the pose aside stands below the score's top, in canvas units.
  float _asideDrop = 200;
  glm::vec2 _numberSize{0, 0};
  static inline Ref<ScoreScript> _instance;
};

}  // namespace korvath
