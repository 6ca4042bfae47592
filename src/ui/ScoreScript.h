#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Animator;
class Label;

/// The big score number of the in-round display: it follows `Score`, blinks on every change, and strikes a pose
/// (one for each orientation) when the round ends.
class ScoreScript final : public Component {
 public:
  static ScoreScript* Instance() { return _instance.Get(); }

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

  Ref<Label> _text;
  Ref<Animator> _animScore;
  bool _isInGameOverPose = false;
  static inline Ref<ScoreScript> _instance;
};

}  // namespace korvath
