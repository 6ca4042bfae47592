#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "core/RewardInformation.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "windows/ChestSlot.h"

namespace korvath {

class Animator;
class Button;
class ButtonComponent;
class ChestPanel;
class ChestWindow;
class DisplayableComponent;
class GameObject;
class KingRewardButton;
class KingsChestWindow;
class QuestModel;
class ParallelChestUnlockWindow;
class QuestRewardWindow;
class QuestView;
class RectTransform;
class ScrollView;
class ToggleComponent;
class TowerLevelBlock;
class TowerScreen;
class Transform;
class Window;
enum class TutorialStage : int;
enum class WorldName;

/// Leads a new player through each feature of the start screen the first time it is offered: one stored stage,
/// a launch that picks the next tutorial or shows the current step again, and a chain of steps per feature. A
/// step darkens the screen with a blocker that swallows every touch and the back key, and lifts the one control
/// to touch above it; the control's own action runs first, then the step's handler moves the chain on.
///
/// Lifted controls keep their place: a control in a layout leaves an invisible copy of itself (its phantom) in its
/// slot, and is glued onto it after every frame. Hooks, the blocker and lifts do not outlive the process; a stage
/// does, and the next launch shows its step again.
class TutorialController final : public Component {
 public:
  /// What a lifted control gives back when it is put back.
  struct PreviousParentInfo {
    Ref<Transform> ParentTransform;
    int SiblingIndex = 0;
    glm::vec2 AnchorMin{0.5f, 0.5f};
    glm::vec2 AnchorMax{0.5f, 0.5f};
    glm::vec2 Pivot{0.5f, 0.5f};
    glm::vec2 AnchoredPosition{0, 0};
    glm::vec2 SizeDelta{0, 0};
  };

  /// The blocker (or the shop's) is up: the back key then closes no window.
  static TutorialController* Instance() { return _instance.Get(); }

  static bool IsBlockerShown() { return _isBlockerShown; }
  static void SetIsBlockerShown(bool shown) { _isBlockerShown = shown; }
  /// Whether a touched object is the blocker itself.
  static bool IsBlocker(const GameObject* object);

  /// Picks the next tutorial or shows the current step again; screens call it whenever its moment may have come.
  void LaunchTutorial();
  /// The quests window has opened the reward of the quest shown in `view`.
  void QuestRewardWindowOnShown(QuestView& view);

  // The blocker, lifting and phantoms.
  void ShowBlocker();
  void HideBlocker();
  void HighlightObject(Transform& target);
  void RemoveObjectHighlight(Transform& target);
  void FakeObjectPosition(GameObject& target);
  void StopFakingPosition(GameObject& target);
  /// Whether the target has a phantom now.
  bool IsFaked(const GameObject& target) const;

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  // The launch.
  void ApplyReviveOverride();
  void ApplyResetRule();
  void Dispatch();
  void ChooseNextTutorial();
  static bool IsMenuGateOpen();
  static int CollectedHelmetsCount();
  void SetStage(TutorialStage stage);
  void HighlightButton(Button& button);
  void Lift(Button& button);
  void PutBack(Button& button);
  void Lift(GameObject& target);
  void PutBack(GameObject& target);
  /// What is lifted to show a helmet of the strip: its slot, the ring the icon sits in, with it.
  static GameObject& HelmetSlot(Button& icon);
  void LiftTutorialHelmet(const std::string& helmetId);
  void PlayBlocker(std::string_view state, bool restart);
  void SetBlockerSpeed(float speed);

  // The quests chain.
  void ShowQuestsHint();
  void BlockQuestsWindow(QuestModel& model);
  void OpenQuestsWindowButtonOnClick();
  void OpenQuestWindowButtonInProgressOnClick();
  void QuestsHintAcceptButtonOnClick();
  void QuestButtonOnClicked();
  void TakeQuestRewardButtonOnClick();
  void QuestRewardWindowOnRewardReceived(std::string_view windowType, const std::vector<RewardInformation>& rewards);
  void CloseQuestsRewardWindowButtonOnClick();
  void QuestRewardWindowOnClosed(Window& window);

  // The free revive chain.
  void ShowReviveHeart();
  void UseHeartButtonOnClick();

  // The locked-chest chain.
  void HighlightChestSlot(ChestSlot::SlotState state, bool watch, std::string_view event);
  void WatchTutorialChestSlots();
  void UnwatchChestSlots();
  void ChestSlotOnClick(ButtonComponent& button);
  void UnlockChestButtonOnClick();
  void ChestSlotStateOnChanged(ChestSlot::SlotState state);
  void LockedChestsHighlightCloseButton();
  void CloseChestHelmetButtonOnClick();

  // The king's shop chain.
  void ShowShopButton();
  void ShopButtonOnClick();
  void KingRewardButtonOnClick(ButtonComponent& button);
  void KingsRewardWindowOnRewardReceived(std::string_view windowType, const std::vector<RewardInformation>& rewards);
  void KingsChestWindowOnClosed(Window& window);
  void KingRewardWindowCloseButtonOnClick();
  void ShopScreenCloseButtonOnClick();
  void WatchShopClosing();

  // The helmets chain.
  void ShowHelmetsButton();
  void HelmetsButtonOnClick();
  void CameraMoverOnZoomedIn();
  void HighlightTutorialHelmet(const std::string& helmetId);
  void OnHelmetSelected();
  void UseHelmetButtonOnClick();
  // The spell tower chain.
  void ShowTowerButton(std::string_view event);
  TowerLevelBlock* FindFirstTowerLevel() const;
  ToggleComponent* FindFirstSpellToggle() const;
  void OpenTowerScreenButtonOnClick();
  void BuildTowerLevelButtonOnClick(ButtonComponent& button);
  void InputManagerOnTouchStarted(const std::vector<GameObject*>& touched);
  void SelectFirstSpellToggleStateOnChanged(ToggleComponent& toggle, bool on);
  void CloseTowerScreenButtonOnClick();
  // The followers chain.
  void ShowFollowersButton();
  ToggleComponent* FindPrincessSelector() const;
  void OpenFollowersButtonOnClick();
  void StateOnChanged(ToggleComponent& toggle, bool on);
  void CloseFollowersWindowButtonOnClick();
  // The adventures portal chain.
  void ShowStartAdventure();
  void StartAdventureOnClick(ButtonComponent& button);

  // The Downhill hints: turn the device sideways, and the ice lesson.
  void WatchDownhill();
  void UnwatchWorlds();
  void CurrentWorldNameOnChanged(WorldName world);
  void ShowOrientationHint(bool second);
  void DownhillOrientationButtonOnClick(ButtonComponent& button);
  void DismissOrientationHint();
  void IceObstacleTutorialTrackerOnCriticalRangeReached();
  void IceObstacleTutorialTrackerOnObstacleDefeated(bool broken);
  void DownhillIceObstacleHintButtonOnClick(ButtonComponent& button);
  void RemoveIceHint();
  void UnwatchTracker();
  void GameControllerOnReset();
  void WatchOrientation();

  static inline Ref<TutorialController> _instance;
  static inline bool _isBlockerShown = false;
  static inline Ref<GameObject> _blockerObject;

  Ref<DisplayableComponent> _blocker;
  Ref<RectTransform> _content;
  Ref<ChestWindow> _chestWindow;
  Ref<ParallelChestUnlockWindow> _parallelChestUnlockWindow;
  Ref<ChestPanel> _chestPanel;
  Ref<Button> _unlockChestButton;
  Ref<Button> _closeChestWindowButton;
  Ref<Button> _openQuestsWindowButton;
  Ref<GameObject> _questsHintContainer;
  Ref<Button> _questsHintAcceptButton;
  Ref<Button> _takeQuestRewardButton;
  Ref<Button> _closeQuestsRewardWindowButton;
  Ref<Animator> _closeQuestsRewardWindowButtonAnimator;
  Ref<QuestRewardWindow> _questRewardWindow;
  Ref<DisplayableComponent> _shopBlocker;
  Ref<Button> _shopButton;
  Ref<GameObject> _shopScreen;
  Ref<KingRewardButton> _kingRewardButton;
  Ref<KingsChestWindow> _kingsChestWindow;
  Ref<Button> _rewardWindowCloseButton;
  Ref<Animator> _rewardWindowCloseButtonAnimator;
  Ref<Button> _shopCloseButton;
  Ref<ButtonComponent> _startAdventure;
  Ref<Button> _openTowerScreenButton;
  Ref<GameObject> _tapToStart;
  Ref<TowerScreen> _towerScreen;
  Ref<Transform> _levelBlocksContainer;
  Ref<Button> _closeTowerScreenButton;
  Ref<ButtonComponent> _buildTowerLevelButton;
  Ref<ToggleComponent> _selectFirstSpellToggle;
  Ref<Button> _openFollowersWindowButton;
  Ref<Button> _closeFollowersWindowButton;
  Ref<GameObject> _FollowersObject;
  int _flowersIndex = 0;
  Ref<ToggleComponent> _princessSelector;
  Ref<Button> _useHeartButton;
  Ref<Button> _helmetsButton;
  Ref<ScrollView> _helmetsScrollRect;
  Ref<ScrollView> _shopScrollRect;
  Ref<Animator> _helmetsScreenAnimator;
  Ref<Button> _buyHelmetButton;
  Ref<Button> _useHelmetButton;
  Ref<Button> _closeHelmetsScreenButton;
  Ref<Button> _highlightedHelmetButton;
  Ref<ButtonComponent> _downhillOrientationButtonTemplate;
  Ref<ButtonComponent> _downhillIceObstacleHintButtonTemplate;
  float _downhillSecondOrientationDisplayTimeOffset = 86'400;
  Ref<GameObject> _iceObstacleTutorialTracker;
  Ref<ButtonComponent> _downhillOrientationButton;
  Ref<ButtonComponent> _downhillIceObstacleHintButton;
  bool _isWorldWatched = false;
  bool _isTrackerWatched = false;

  std::map<uint64_t, PreviousParentInfo> _previousParentInfos;                      // by the lifted transform's id
  std::map<uint64_t, std::pair<Ref<GameObject>, Ref<GameObject>>> _phantomButtons;  // target's id: target, phantom
  std::vector<Ref<ChestSlot>> _watchedSlots;
  bool _isRewardWatched = false;
  bool _isRewardCloseWatched = false;
  bool _isKingsRewardWatched = false;
  bool _isShopCloseLifted = false;
};

}  // namespace korvath
