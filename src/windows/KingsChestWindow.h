#pragma once
#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/Routines.h"
#include "windows/RewardWindow.h"

namespace korvath {

class Animator;
class BackButtonHandler;
class ButtonComponent;
class GameObject;
class Label;
class TextLocalizator;

/// The king's free gift. Claiming it opens the chest, flies the rolled rewards, offers to double them for a
/// video, makes the next gift due later and counts down to it. The first two chests give a fixed sum of gold.
/// Opened with only its reminder, it asks whether to be reminded of the next gift and brings the start menu
/// back when answered.
class KingsChestWindow final : public RewardWindow {
 public:
  static constexpr const char* kExpectedAdTag = "DoubleKingsChestGold";
  std::string_view ExpectedAdTag() const { return kExpectedAdTag; }

  void Show() override;
  void ShowReminderBlock();

  void Describe(Fields& fields) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  std::string_view ClassName() const override { return "KingsChestWindow"; }

 private:
  void Update() override;
  void OpenChest();
  void Answer(bool yes);
  void ReminderYesOnClick(ButtonComponent& button);
  void ReminderNoOnClick(ButtonComponent& button);
  void WatchAdOnClick(ButtonComponent& button);
  void AdManagerOnAdFinished(std::string tag);

  Ref<TextLocalizator> _title;
  std::string _chestClosedTitle;
  std::string _chestOpenTitle;
  float _rewardsSpawnDelay = 0;
  Ref<Label> _nextRewardTimeLabel;
  std::string _nextRewardTimeFormat;
  Ref<GameObject> _reminderBlock;
  Ref<ButtonComponent> _reminderYes;
  Ref<ButtonComponent> _reminderNo;
  Ref<GameObject> _nextChestTimeBlock;
  Ref<GameObject> _chest;
  Ref<korvath::Animator> _chestAnimator;
  Ref<ButtonComponent> _watchAdButton;
  Ref<RectTransform> _rewardsSpawnRect;
  Ref<BackButtonHandler> _backButtonHandler;
  bool _openStartMenu = false;
  bool _rewardsShown = false;     // this opening's rewards have set off
  bool _doublingPaid = false;     // this opening's doubling was watched (it pays once)
  bool _doublingPending = false;  // watched before the rewards set off: it follows them
  RoutineHandle _rewardFlight;
  RoutineHandle _opening;
};

}  // namespace korvath
