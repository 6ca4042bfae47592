#pragma once
#include <functional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routines.h"
#include "platform/time/DateTime.h"
#include "windows/LockedChestRarity.h"

namespace korvath {

class Animator;
class BackButtonHandler;
class ButtonComponent;
class CanvasImage;
class GameObject;
class HelmetsRow;
class HelmetView;
class Label;
class LockedChestDescription;
class LockedChestUnlockProgress;
class ParallelChestUnlockWindow;
class TextLocalizator;

/// Where a locked chest is paid for and opened. The occupied view shows what the chest holds, its price and
/// unlock time, with buttons to start unlocking or discard it; the in-progress view counts down and finishes the
/// unlock at once for crowns; the unlocked view opens the chest: it grants the helmet drawn and flies the stars
/// into the wallet, twice as many for a helmet the player has already.
class ChestWindow final : public Component {
 public:
  using Callback = std::function<void()>;

  void DisplayOccupiedState(const LockedChestDescription& description, Callback onStartUnlockClicked,
                            Callback onDiscarded);
  void DisplayUnlockInProgressState(const LockedChestDescription& description, DateTime unlockTime,
                                    Callback onUnlocked);
  void DisplayUnlockedState(const LockedChestDescription& description);
  /// Closes the window; stars still to come are credited at once.
  void Hide();
  /// Starts the unlock (for a control bound in content).
  void StartChestUnlocking();

  /// The unlock's duration as the window writes it: hours and minutes from an hour up, else minutes and seconds.
  static std::string DurationText(double seconds);

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void UnlockButtonOnClick(ButtonComponent& button);
  void CloseButtonOnClick(ButtonComponent& button);
  void EquipButtonOnClick(ButtonComponent& button);
  void DiscardButtonOnClick(ButtonComponent& button);
  void FinishNowButtonOnClick(ButtonComponent& button);
  void ParallelUnlockBecameAvailable();
  void ProgressOnFinished();

  void After(float seconds, std::function<void(ChestWindow&)> step);
  void ShowContents();
  void ChargeAndStart();
  void RevealHelmet(bool isNew);
  void PrepareStarBatch(float delay, RoutineHandle& handle, int& pending);
  void CreditStars(int& pending);
  void Invoke(Callback& callback);

  Ref<TextLocalizator> _mainTitle;
  Ref<GameObject> _yourRewardTitle;
  Ref<Label> _starsRewardLabel;
  Ref<HelmetView> _rewardHelmetView;
  Ref<CanvasImage> _chest;
  Ref<korvath::Animator> _chestAnimator;
  Ref<HelmetsRow> _helmetsRow;
  Ref<ButtonComponent> _unlockButton;
  Ref<ButtonComponent> _closeButton;
  Ref<ButtonComponent> _equipButton;
  Ref<ButtonComponent> _discardButton;
  Ref<ButtonComponent> _finishNowButton;
  Ref<GameObject> _hint;
  Ref<Label> _starsCountLabel;
  Ref<Label> _unlockPrice;
  Ref<Label> _unlockTime;
  Ref<GameObject> _timeToUnlockContainer;
  Ref<LockedChestUnlockProgress> _progress;
  float _starsSpawnDelay = 0;
  float _helmetSpawnDelay = 0;
  float _helmetExcchangeDelay = 0;
  Ref<BackButtonHandler> _backButtonHandler;
  Ref<GameObject> _cartoonLight;
  Ref<GameObject> _weaponsContainer;
  std::vector<Ref<CanvasImage>> _weaponIcons;
  Ref<ParallelChestUnlockWindow> _parallelChestsUnlockWindow;
  Ref<GameObject> _trophiesProcessing;
  Ref<Label> _trophiesCountLabel;

  const LockedChestDescription* _description = nullptr;
  RoutineHandle _firstResourcesBatchPointer;
  RoutineHandle _secondResourcesBatchPointer;
  int _firstBatchStars = 0;               // stars of the first batch not yet credited
  int _secondBatchStars = 0;              // and of the second
  std::vector<RoutineHandle> _viewSteps;  // the timed steps of the view shown; Hide cancels them all
  Callback _onStartUnlockClickedCallback;
  Callback _onDiscardedCallback;
  Callback _onUnlockedCallback;
  bool _subscribed = false;
  bool _chargingTrophies = false;
  bool _progressSubscribed = false;
};

}  // namespace korvath
