#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/RewardInformation.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routines.h"
#include "windows/RewardWindow.h"

namespace korvath {

class BackButtonHandler;
class ButtonComponent;
class GameObject;
class OpenQuestChestButton;
class RectTransform;

/// The reward of a completed daily quest: two closed chests. The first one opened gives the reward (the
/// tutorial's own during the quests tutorial) and finishes the quest; when a video is ready and no tutorial runs,
/// the other chest then opens for a video and gives a second reward, drawn anew. The close button comes after a
/// delay, and the back key waits for it.
class QuestRewardWindow final : public RewardWindow {
 public:
  static constexpr std::string_view ExpectedAdTag = "DoubleQuestReward";

  /// `callback` runs once, when the first chest is opened.
  void Show(std::function<void()> callback);
  using Window::Show;

  void Describe(Fields& fields) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCloseClick(ButtonComponent& button) override;
  std::string_view ClassName() const override { return "QuestRewardWindow"; }

 private:
  void ChestButtonOnClick(ButtonComponent& button);
  void AdManagerOnAdFinished(std::string tag);
  RectTransform& SpawnRect(bool left) const;

  std::vector<RewardInformation> _tutorialRewards;
  float _openButtonsDelay = 0.5f;
  float _closeButtonDelay = 1.5f;
  float _rewardsSpawnDelay = 0.5f;
  Ref<OpenQuestChestButton> _openQuestChestButtonLeft;
  Ref<OpenQuestChestButton> _openQuestChestButtonRight;
  Ref<GameObject> _leftChestBlock;
  Ref<GameObject> _rightChestBlock;
  Ref<RectTransform> _leftRewardSpawnRect;
  Ref<RectTransform> _rightRewardSpawnRect;
  Ref<BackButtonHandler> _backButtonHandler;
  RoutineHandle _chestTimerHandle;
  RoutineHandle _closeButtonTimerHandle;
  std::function<void()> _callback;
  bool _isUserOpenedLeftChest = true;
};

}  // namespace korvath
