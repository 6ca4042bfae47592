/*
 * Runs the reward chest as a timed sequence each time the window is enabled. OnEnable resets the
 * view and starts two independent timers, one that lets the player leave and one that calls Roll.
 * Roll gives either a helmet or a currency reward, and keeps a won helmet's id in _helmetId.
 * OnDisable stops the timers and uses that id to open the purchase window.
 */
#include "windows/AdRewardWindow.h"

#include "core/CoroutinesHolder.h"
#include "core/data/GameDataCharacters.h"
#include "platform/canvas/RectTransform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Random.h"
#include "progression/ItemsManager.h"
#include "ui/BackButtonHandler.h"
#include "ui/ButtonComponent.h"
#include "ui/UIController.h"
#include "windows/HelmetBanner.h"

namespace korvath {

KORVATH_COMPONENT(AdRewardWindow);

void AdRewardWindow::Describe(Fields& fields) {
  RewardWindow::Describe(fields);
  fields("_chest", _chest);
  fields("_closeButtonDelay", _closeButtonDelay).AtLeast(0);
  fields("_rewardsSpawnDelay", _rewardsSpawnDelay).AtLeast(0);
  fields("_rewardsSpawnRect", _rewardsSpawnRect);
  fields("_firstRewardDroprate", _firstRewardDroprate).Range(0, 100);
  fields("_helmetsDroprate", _helmetsDroprate).Range(0, 100);
  fields("_helmetRewards", _helmetRewards);
  fields("_helmetBanner", _helmetBanner);
  fields("_backButtonHandler", _backButtonHandler);
}

void AdRewardWindow::Awake() {
  RewardWindow::Awake();
  Ref<AdRewardWindow> self(this);
  if (_backButtonHandler)
    _backButtonHandler->SetCloseMethod([self] {
      if (self) self->Hide(false);
    });
}

void AdRewardWindow::OnEnable() {
  RewardWindow::OnEnable();
  if (_chest) _chest->SetActive(true);
  if (_helmetBanner) _helmetBanner->GetGameObject().SetActive(false);
  // The back button stays blocked for as long as the close button is held back, so it can't be
  // used to skip the delay.
  if (_backButtonHandler) _backButtonHandler->SetIsBlocked(true);
  Ref<AdRewardWindow> self(this);
  CoroutinesHolder::AfterSeconds(_closeButtonHandle, _closeButtonDelay, [self] {
    if (!self) return;
    if (ButtonComponent* close = self->CloseButton()) close->Show();
    if (self->_backButtonHandler) self->_backButtonHandler->SetIsBlocked(false);
  });
  CoroutinesHolder::AfterSeconds(_rollHandle, _rewardsSpawnDelay, [self] {
    if (self) self->Roll();
  });
}

// Helmets already collected are left out along with their weight, so the rest share the whole
// draw. When none is left, or the helmet chance fails, the currency reward follows.
void AdRewardWindow::Roll() {
  std::vector<const HelmetReward*> candidates;
  int weights = 0;
  for (const HelmetReward& reward : _helmetRewards)
    if (!GameData::Characters::IsCollected(reward.HelmetId())) {
      candidates.push_back(&reward);
      weights += reward.Droprate();
    }
  // The chance is compared with a draw starting at 0, so a rate of 0 never passes, and a rate of
  // 25 passes on 0 to 24.
  if (!candidates.empty() && weights > 0 && _helmetsDroprate > static_cast<float>(Random::Range(0, 100))) {
    const int draw = Random::Range(0, weights);
    int sum = 0;
    for (const HelmetReward* candidate : candidates) {
      sum += candidate->Droprate();
      // Walks the running sum until it exceeds the draw. With weights 10, 30 and 60, a draw of 35
      // passes the first sum, 10, and stops at the second, 40.
      if (draw >= sum) continue;
      _helmetId = candidate->HelmetId();
      if (_helmetBanner) _helmetBanner->Show(_helmetId);
      // The helmet is given here, while the window is still open; closing only presents it.
      ItemsManager::GiveArmor(_helmetId, false, "AdReward");
      return;
    }
  }
  if (_rewards.size() < 2 || !_rewardsSpawnRect) return;
  // Only the first two rewards take part: a rate of 50 picks the first on 0 to 49. The amount is
  // recalculated on a local copy, so the configured entry keeps its own.
  RewardInformation reward = _rewards[Random::Range(0, 100) < _firstRewardDroprate ? 0 : 1];
  reward.RecalculateResourceAmount();
  DisplayReward({reward}, *_rewardsSpawnRect, false);
}

void AdRewardWindow::OnDisable() {
  RewardWindow::OnDisable();
  if (_chest) _chest->SetActive(false);
  CoroutinesHolder::Stop(_closeButtonHandle);
  CoroutinesHolder::Stop(_rollHandle);
  // The timer that lifts the block may just have been stopped, so it is lifted here too.
  if (_backButtonHandler) _backButtonHandler->SetIsBlocked(false);
  if (_helmetId.empty()) return;
  if (UIController* director = UIController::Instance()) {
    director->HideStartMenu();
    director->ShowPurchaseWindow(_helmetId, true);
  }
  // Cleared after use, so that a later close without a helmet doesn't present this one again.
  _helmetId.clear();
}

}  // namespace korvath
