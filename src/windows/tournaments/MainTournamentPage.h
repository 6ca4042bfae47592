#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routines.h"

namespace korvath {

class Animator;
class ButtonComponent;
class CanvasImage;
class ChestWindow;
class GameObject;
class Label;
class Sprite;
class TextLocalizator;
class TimeoutLabel;
class ToggleComponent;

/// The tournaments window's first tab: the trophies, the best place and league ever, the tasks of the current and
/// the last tournament, the time left, the last reward, the way to the tournament chest and a parade of the
/// helmets it can give.
class MainTournamentPage final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void UpdateVisualization();
  void ShowCharacters();
  void ButtonOnClick(ButtonComponent& button);

  Ref<ChestWindow> _chestWindow;
  Ref<Label> _trophiesCount;
  Ref<GameObject> _topPlaceContainer;
  Ref<Label> _topPlaceNumber;
  std::vector<Ref<GameObject>> _leagues;
  Ref<TextLocalizator> _currentTask, _previousTask, _previousTournamentReward;
  Ref<TimeoutLabel> _timeout;
  Ref<ButtonComponent> _openChestsWindowButton, _openCurrentTournamentButton, _openPreviousTournamentButton;
  Ref<ToggleComponent> _currentTournamentToggle, _previousTournamentToggle;
  std::vector<Ref<CanvasImage>> _characters;
  Ref<Animator> _charactersAnimator;
  float _animationLoopTime = 6;
  Ref<GameObject> _loadingData;
  std::vector<Ref<Sprite>> _tournamentCharactersSprites;
  RoutineHandle _charactersTimerHandle;
};

}  // namespace korvath
