/*
 * Decides what a player sees once a round is over and puts it on screen after a short delay.
 * TryToActivate schedules Show, then walks through the highscore, quests and offers in a fixed
 * order, where most successful steps end the run. It can run more than once for the same round,
 * after the quests window's time is up or the share window closes. Hide undoes the screen and
 * stops the timers kept in handles, so it also cancels a Show that is still waiting.
 */
#include "ui/GameOverScreen.h"

#include <algorithm>

#include "progression/packs/PremiumPackManager.h"
#include "ui/TestDriveButton.h"

#include "core/CoroutinesHolder.h"
#include "core/data/GameData.h"
#include "core/data/GameDataCharacters.h"
#include "core/settings/GameSettings.h"
#include "core/texts/TextLocalizator.h"
#include "level/LevelController.h"
#include "level/WorldName.h"
#include "online/ads/AdManager.h"
#include "online/sharing/FramesRecorder.h"
#include "online/sharing/ShareLastMomentsWindow.h"
#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Random.h"
#include "platform/time/TrustedClock.h"
#include "progression/quests/QuestModel.h"
#include "progression/quests/QuestsManager.h"
#include "round/CharacterController.h"
#include "round/GameController.h"
#include "ui/ButtonComponent.h"
#include "ui/BuySkinButton.h"
#include "ui/FollowUsComponent.h"
#include "ui/HeartsPanel.h"
#include "ui/KingRewardButton.h"
#include "ui/LastMoments.h"
#include "ui/RateButton.h"
#include "ui/ReviveOffer.h"
#include "ui/RoundProgressView.h"
#include "ui/ScoreScript.h"
#include "ui/UIController.h"
#include "ui/UiAudioManager.h"
#include "ui/WatchAdButton.h"
#include "windows/DailyOffer.h"
#include "windows/Leaderboard.h"
#include "windows/LockedChestsDescriptions.h"
#include "windows/quests/QuestsWindow.h"

namespace korvath {

KORVATH_COMPONENT(GameOverScreen);

namespace {
constexpr float kShowDelay = 0.3f;
// From this many sessions on, a new highscore takes the screen without offers. The same number
// opens the daily crowns and watch-ad offers at the end of the rules.
constexpr int kHighscoreOnlySessions = 11;
// Below this count the rules stop after the round progress, and Show stops after the restart
// button and the score.
constexpr int kFullScreenSessions = 6;
constexpr float kOfferShowDelay = 1;
constexpr int kHelmetOfferSessions = 21;
constexpr int kLastMomentsSessions = 16;

}  // namespace

// Fields marked Optional may be left empty, which is why the code below tests them before use: a
// missing piece drops its own offer and leaves the rest of the screen working.
void GameOverScreen::Describe(Fields& fields) {
  fields("_centralButtonsContainer", _centralButtonsContainer).Optional();
  fields("_restartButton", _restartButton);
  fields("_openShareLastMomentsButton", _openShareLastMomentsButton).Optional();
  fields("_openLeaderboardButton", _openLeaderboardButton).Optional();
  fields("_crown", _crown).Optional();
  fields("_crowns", _crowns).Optional();
  fields("_star", _star).Optional();
  fields("_starsText", _starsText).Optional();
  fields("_currencyBack", _currencyBack).Optional();
  fields("_reviveOffer", _reviveOffer).Optional();
  fields("_kingRewardButton", _kingRewardButton).Optional();
  fields("_watchAdButton", _watchAdButton).Optional();
  fields("_dailyCrownsOffer", _dailyCrownsOffer).Optional();
  fields("_buySkinButton", _buySkinButton).Optional();
  fields("_buyPiggyBankButton", _buyPiggyBankButton).Optional();
  fields("_lastMoments", _lastMoments).Optional();
  fields("_shareLastMomentsWindow", _shareLastMomentsWindow).Optional();
  fields("_leaderboard", _leaderboard).Optional();
  fields("_premiumPacksView", _premiumPacksView).Optional();
  fields("_testDriveButtonsContainer", _testDriveButtonsContainer).Optional();
  fields("_testDriveButtons", _testDriveButtons);
  fields("_rateButton", _rateButton).Optional();
  fields("_followUsButton", _followUsButton).Optional();
  // The lower bound keeps the wait before the quests window closes from being negative.
  fields("_questUpdatedDisplayTime", _questUpdatedDisplayTime).AtLeast(0);
}

void GameOverScreen::Awake() {
  if (_lastMoments) _lastMoments->Initialize();
  if (_kingRewardButton) _kingRewardButton->Initialize();
  if (_watchAdButton) _watchAdButton->Initialize();
  // This subscription lasts from Awake to OnDestroy, so a reset clears the highscore flag even
  // while the screen is disabled. The click handlers follow OnEnable and OnDisable instead.
  GameController::Reset.Add(this, &GameOverScreen::GameControllerOnReset);
}

void GameOverScreen::OnDestroy() { GameController::Reset.Remove(this, &GameOverScreen::GameControllerOnReset); }

void GameOverScreen::OnEnable() {
  if (_restartButton) _restartButton->Click.Add(this, &GameOverScreen::RestartOnClick);
  if (_shareLastMomentsWindow)
    _shareLastMomentsWindow->Closed.Add(this, &GameOverScreen::ShareLastMomentsWindowOnClosed);
  if (_openShareLastMomentsButton) _openShareLastMomentsButton->Click.Add(this, &GameOverScreen::ShareButtonOnClick);
  if (_openLeaderboardButton) _openLeaderboardButton->Click.Add(this, &GameOverScreen::LeaderboardButtonOnClick);
}

void GameOverScreen::OnDisable() {
  if (_restartButton) _restartButton->Click.Remove(this, &GameOverScreen::RestartOnClick);
  if (_shareLastMomentsWindow)
    _shareLastMomentsWindow->Closed.Remove(this, &GameOverScreen::ShareLastMomentsWindowOnClosed);
  if (_openShareLastMomentsButton) _openShareLastMomentsButton->Click.Remove(this, &GameOverScreen::ShareButtonOnClick);
  if (_openLeaderboardButton) _openLeaderboardButton->Click.Remove(this, &GameOverScreen::LeaderboardButtonOnClick);
}

// Neither button is ever left up (see Show); their windows stay as a player would find them.
void GameOverScreen::ShareButtonOnClick(ButtonComponent& /*button*/) {
  if (!_shareLastMomentsWindow) return;
  // Hiding first stops the scheduled Show, which could otherwise bring the screen up over the
  // window.
  Hide(true);
  _shareLastMomentsWindow->Show();
}

void GameOverScreen::LeaderboardButtonOnClick(ButtonComponent& /*button*/) {
  if (!_leaderboard) return;
  Hide(true);
  _leaderboard->Show(true, true);
}

void GameOverScreen::ShareLastMomentsWindowOnClosed(Window& /*window*/) {
  // With the round still over, the rules run again from the top and schedule a new Show, because
  // opening the window hid the screen. Otherwise the player goes back to the start menu.
  if (GameController::Instance().isGameOver) {
    TryToActivate();
  } else if (UIController* director = UIController::Instance()) {
    director->ShowStartMenu();
  }
}

void GameOverScreen::GameControllerOnReset() {
  // A new best left over from the last round must not take the next round's screen.
  _isNewHighscore = false;
}

void GameOverScreen::ScheduleShow(RoutineHandle* handle, float seconds) {
  // The timer may outlive the screen, so the callback holds a reference it can test instead of a
  // bare pointer.
  Ref<GameOverScreen> self(this);
  auto show = [self] {
    if (self) self->Show();
  };
  // A timer given a handle can be stopped by Hide; one started with a null handle cannot.
  if (handle)
    CoroutinesHolder::AfterSeconds(*handle, seconds, show);
  else
    CoroutinesHolder::Instance().AfterSeconds(seconds, show);
}

void GameOverScreen::TryToActivate() {
  // Each run counts, including a repeated one for the same round. After a cooldown of 10 is set,
  // the next nine runs leave 9 down to 1 and block test drives; the tenth reaches 0 and allows
  // them.
  if (_testDriveCooldown >= 1) --_testDriveCooldown;
  SetActive(_centralButtonsContainer, true);
  // Scheduled before any rule is checked, so the early returns below still lead to a visible
  // screen.
  ScheduleShow(&_showHandle, kShowDelay);
  const int sessions = GameSettings::GameSessionsAmount();
  // ScoreApply stands first in the condition, so it runs at every session count; with the operands
  // swapped, the first ten sessions would skip it.
  if (GameController::Instance().ScoreApply() && sessions >= kHighscoreOnlySessions) {
    _isNewHighscore = true;
    SetActive(_centralButtonsContainer, false);
    HideRoundProgress();
    return;
  }
  // The flag is still set only if an earlier run found a new best and no reset came since, as when
  // the share window closes. Clearing it here lets a third run go on to the offers.
  if (_isNewHighscore) {
    ScheduleShow(nullptr, kShowDelay);
    _isNewHighscore = false;
    HideRoundProgress();
    return;
  }
  // The run ends here while the quests window is up; its timer starts another one.
  if (ShowUpdatedQuests()) return;
  if (RoundProgressView* progress = RoundProgressView::Instance()) progress->Show(GameController::Points.Decoded());
  if (sessions < kFullScreenSessions) return;
  // From here the order is the priority: the first offer that returns true ends the run, so two of
  // them do not share the screen. During a test drive only the lent helmet is offered.
  if (GameData::Characters::IsTestDriveActive()) {
    OfferTestDrivenHelmet();
    return;
  }
  if (OfferPacks()) return;
  if (sessions >= kHelmetOfferSessions && OfferHelmet()) return;
  if (OfferTestDrives()) return;
  if (sessions >= kLastMomentsSessions && OfferLastMoments()) return;
  // Returns nothing and does not end the run, so the king's reward can stand beside the watch-ad
  // button.
  OfferKingsReward();
  if (sessions < kHighscoreOnlySessions) return;
  if (GameData::NextDailyCrownsOfferTime() < TrustedClock::Now() && AdManager::Instance().IsRewardedVideoAdReady() &&
      _dailyCrownsOffer) {
    // Goes through the same handle as the first Show, so Hide can still stop it.
    ScheduleShow(&_showHandle, kOfferShowDelay);
    _dailyCrownsOffer->Show();
    UiAudioManager::PlayButtonAppearanceSound();
    // The daily offer replaces the king's reward that the step above may just have shown.
    if (_kingRewardButton && _kingRewardButton->GetGameObject().ActiveSelf())
      _kingRewardButton->GetGameObject().SetActive(false);
    return;
  }
  if (_watchAdButton && _watchAdButton->IsFull() && _watchAdButton->IsAvailable()) {
    ScheduleShow(&_showHandle, kOfferShowDelay);
    _watchAdButton->GetGameObject().SetActive(true);
    UiAudioManager::PlayButtonAppearanceSound();
  }
}

bool GameOverScreen::OfferHelmet() {
  const auto& helmets = GameSettings::CharactersList();
  // An empty entry counts as not locked, so it is never offered or dereferenced.
  auto locked = [](const Ref<CharacterController>& helmet) {
    return helmet && GameData::Characters::IsUnlocked(helmet->Id) != SecureBoolean::True();
  };
  // The piggy bank, one time in eleven.
  if (helmets.size() > 1 && locked(helmets[1]) && Random::Range(1, 12) == 1 && _buyPiggyBankButton) {
    _buyPiggyBankButton->SetData(helmets[1]->Id);
    UiAudioManager::PlayButtonAppearanceSound();
    HideRoundProgress();
    return true;
  }
  // Another locked helmet, one time in eight; none that only the tournament's chest holds.
  if (Random::Range(1, 9) != 1 || !_buySkinButton) return false;
  const LockedChestsDescriptions* chests = LockedChestsDescriptions::Instance();
  const LockedChestDescription* tournament = chests ? (*chests)[LockedChestRarity::Tournament] : nullptr;
  std::vector<std::string> candidates;
  // Starts at 2 because helmet 1 belongs to the piggy bank button above; helmet 0 is never
  // offered.
  for (size_t i = 2; i < helmets.size(); ++i) {
    if (!locked(helmets[i])) continue;
    bool tournamentOnly = false;
    // Without chest descriptions nothing can be excluded, and every locked helmet stays a
    // candidate.
    if (tournament)
      for (const Ref<CharacterController>& prize : tournament->Helmets()) tournamentOnly |= prize == helmets[i];
    if (!tournamentOnly) candidates.push_back(helmets[i]->Id);
  }
  if (candidates.empty()) return false;
  // The list is not empty here, and the exclusive upper bound keeps the index below its size.
  _buySkinButton->SetData(candidates[Random::Range(0, static_cast<int>(candidates.size()))]);
  UiAudioManager::PlayButtonAppearanceSound();
  return true;
}

bool GameOverScreen::OfferLastMoments() {
  if (Random::Range(1, 12) != 1 || _lastMomentShownCount >= 1) return false;
  HideRoundProgress();
  // Counted before anything is shown, so a try without a strip or frames also uses up the single
  // showing. Each path from here returns true and ends the offers.
  ++_lastMomentShownCount;
  if (!_lastMoments) return true;
  const FramesRecorder& recorder = FramesRecorder::Instance();
  _lastMoments->Show(recorder.Frames(), recorder.FrameTime());
  // The strip plays its clip two and nine tenths times over, then goes; with no frame it stays hidden.
  Animator* animator = _lastMoments->Animator();
  if (!_lastMoments->GetGameObject().ActiveSelf() || !animator) {
    _lastMoments->Hide();
    return true;
  }
  Ref<LastMoments> strip = _lastMoments;
  // Each wait starts the next one when it ends, so the passes add up as 1 + 1 + 0.9. Only the
  // first wait is kept in _lastMomentsHandle; the later ones rely on testing the strip before they
  // use it.
  CoroutinesHolder::AfterNewAnimationComplete(_lastMomentsHandle, *animator, [strip] {
    if (!strip || !strip->Animator()) return;
    CoroutinesHolder::Instance().AfterNewAnimationComplete(*strip->Animator(), 1.0f, [strip] {
      if (!strip || !strip->Animator()) return;
      CoroutinesHolder::Instance().AfterNewAnimationComplete(*strip->Animator(), 0.9f, [strip] {
        if (strip) strip->Hide();
      });
    });
  });
  return true;
}

void GameOverScreen::OfferTestDrivenHelmet() {
  const std::string lent = GameData::Characters::TestDriveCharacterId();
  const PremiumPackDescription& temp = PremiumPackManager::TempOffer();
  // The pack is preferred only while it is on offer and holds the very helmet being lent;
  // otherwise the buy button offers that helmet alone.
  if (PremiumPackManager::Instance().IsOffered(temp.ProductId()) && temp.HelmetId() == lent) {
    SetActive(_premiumPacksView, true);
  } else if (_buySkinButton) {
    _buySkinButton->SetData(lent);
    UiAudioManager::PlayButtonAppearanceSound();
  }
  // Comes last, after the lent helmet's id has been read and its offer made. A counter above 0
  // keeps the test drive going.
  if (GameController::Instance().TestDriveCounter == 0) GameController::StopTestDrive();
}

bool GameOverScreen::OfferTestDrives() {
  // One time in eight, when the last test drive is long enough ago and a video can be watched.
  if (Random::Range(1, 9) != 1 || GameSettings::NextTestDriveTime() >= TrustedClock::Now() || _testDriveCooldown >= 1 ||
      GameData::Characters::Collected().size() < 2 || !AdManager::Instance().IsRewardedVideoAdReady())
    return false;
  std::vector<std::string> pool;
  for (const Ref<CharacterController>& helmet : GameSettings::TestDriveHelmets())
    if (helmet && GameData::Characters::IsUnlocked(helmet->Id) != SecureBoolean::True()) pool.push_back(helmet->Id);
  std::vector<std::string> taken;
  // Each drawn helmet leaves the pool, so one entry cannot land on two buttons. The loop ends when
  // either the buttons or the helmets run out.
  for (size_t i = 0; i < _testDriveButtons.size() && !pool.empty(); ++i) {
    const auto drawn = static_cast<size_t>(Random::Range(0, static_cast<int>(pool.size())));
    taken.push_back(pool[drawn]);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(drawn));
  }
  // With nothing to lend, the cooldown spares the next runs this search, and returning false lets
  // the later offers have their turn.
  if (taken.empty()) {
    _testDriveCooldown = 10;
    return false;
  }
  SetActive(_testDriveButtonsContainer, true);
  // With two helmets for three buttons, the first two get the tags "TestDrive0" and "TestDrive1"
  // and the third is deactivated, so no button is left without a helmet.
  for (size_t i = 0; i < _testDriveButtons.size(); ++i) {
    if (!_testDriveButtons[i]) continue;
    if (i < taken.size())
      _testDriveButtons[i]->SetData(taken[i], "TestDrive" + std::to_string(i));
    else
      _testDriveButtons[i]->GetGameObject().SetActive(false);
  }
  return true;
}

bool GameOverScreen::OfferPacks() {
  // One time in twelve, while a pack is on offer.
  if (Random::Range(0, 12) != 0 || PremiumPackManager::Instance().AvailablePackDescriptions().empty()) return false;
  SetActive(_premiumPacksView, true);
  HideRoundProgress();
  return true;
}

bool GameOverScreen::ShowUpdatedQuests() {
  UIController* director = UIController::Instance();
  QuestsWindow* quests = director ? director->QuestsWindow() : nullptr;
  // The test for an open window is what ends the cycle: the run started by the timer below finds
  // it shown and returns false here.
  if (!quests || quests->IsShown() || !QuestsManager::AreQuestsAvailable()) return false;
  const std::vector<QuestModel*> models = quests->ViewModels();
  // The draw happens only if some quest was updated, and gives 0 to 3, so one time in four passes.
  if (std::none_of(models.begin(), models.end(), [](const QuestModel* model) { return model->IsUpdated(); }) ||
      Random::Range(0, 4) != 0)
    return false;
  quests->Show(false);
  // The score makes way for the window; the timer's callback brings it back.
  if (ScoreScript* score = ScoreScript::Instance()) score->GetGameObject().SetActive(false);
  HideRoundProgress();
  Ref<GameOverScreen> self(this);
  Ref<QuestsWindow> window(quests);
  // The rules run again under the window, which then finds it shown and goes on to the offers.
  CoroutinesHolder::AfterSeconds(_questsDisplayHandle, _questUpdatedDisplayTime, [self, window] {
    if (!self) return;
    self->TryToActivate();
    if (window) window->Hide(false);
    if (ScoreScript* score = ScoreScript::Instance()) score->GetGameObject().SetActive(true);
  });
  return true;
}

void GameOverScreen::HideRoundProgress() {
  if (RoundProgressView* progress = RoundProgressView::Instance()) progress->Hide();
}

void GameOverScreen::OfferKingsReward() {
  if (!_kingRewardButton) return;
  // A gift that is due always shows; one on its way shows its countdown one time in two.
  const bool shown = _kingRewardButton->IsFull() || Random::Range(1, 5) >= 3;
  if (!shown) {
    _kingRewardButton->Hide(true);
    return;
  }
  _kingRewardButton->Show();
  UiAudioManager::PlayButtonAppearanceSound();
}

void GameOverScreen::Show() {
  // Several timers can end in this method, and once one has finished the setup the others return
  // here. The flag is set only past the session check below, so under six sessions IsShown stays
  // false.
  if (_isShown) return;
  if (UIController* director = UIController::Instance()) director->ShowBotPanel();
  if (_restartButton) _restartButton->Show();
  if (ScoreScript* score = ScoreScript::Instance()) score->GameOver();
  if (GameSettings::GameSessionsAmount() < kFullScreenSessions) return;
  if (_openShareLastMomentsButton) {
    _openShareLastMomentsButton->Show();
    _openShareLastMomentsButton->GetGameObject().SetActive(false);
  }
  if (_openLeaderboardButton) {
    _openLeaderboardButton->Show();
    _openLeaderboardButton->GetGameObject().SetActive(false);
  }
  if (UIController* director = UIController::Instance(); director && director->BestScore()) {
    director->BestScore()->GetGameObject().SetActive(true);
    director->BestScore()->SetParams({GameData::GetWorldHighscore(LevelController::CurrentWorldName().Value())});
  }
  for (auto* piece : {&_crown, &_crowns, &_star, &_starsText, &_currencyBack}) SetActive(*piece, true);
  if (HeartsPanel* hearts = HeartsPanel::Instance()) hearts->Show();
  // Set before the ad is requested, so a Show that comes in after that returns at the top.
  _isShown = true;
  if (AdManager::Instance().IsInterstitialAdReady()) AdManager::Instance().ShowInterstitialAd();
}

// There is no early return for a hidden screen, so this can be called just to cancel what is
// pending. The argument reaches the three main buttons and the quests window; the offers always go
// at once.
void GameOverScreen::Hide(bool immediately) {
  for (auto* button : {&_restartButton, &_openLeaderboardButton, &_openShareLastMomentsButton})
    if (*button) (*button)->Hide(immediately);
  // Stopping all three handles keeps a waiting Show, the strip's first pass or the quests timer
  // from acting on a screen that has been hidden.
  CoroutinesHolder::Stop(_showHandle);
  CoroutinesHolder::Stop(_lastMomentsHandle);
  CoroutinesHolder::Stop(_questsDisplayHandle);
  if (UIController* director = UIController::Instance(); director && director->QuestsWindow())
    director->QuestsWindow()->Hide(immediately);
  if (_lastMoments) _lastMoments->Hide();
  SetActive(_centralButtonsContainer, false);
  if (HeartsPanel* hearts = HeartsPanel::Instance()) hearts->Hide();
  // The fields hold different types, and the casts to their common base let one loop hide them
  // all.
  for (ButtonComponent* offer :
       {static_cast<ButtonComponent*>(_kingRewardButton.Get()), static_cast<ButtonComponent*>(_buySkinButton.Get()),
        static_cast<ButtonComponent*>(_buyPiggyBankButton.Get()), static_cast<ButtonComponent*>(_watchAdButton.Get()),
        static_cast<ButtonComponent*>(_dailyCrownsOffer.Get())})
    if (offer) offer->Hide(true);
  SetActive(_premiumPacksView, false);
  SetActive(_testDriveButtonsContainer, false);
  if (_rateButton) _rateButton->GetGameObject().SetActive(false);
  if (_followUsButton) _followUsButton->GetGameObject().SetActive(false);
  // Without this, the next Show would return at its first line.
  _isShown = false;
  HideRoundProgress();
}

void GameOverScreen::OfferRevive() {
  // An offer that is already open is left as it is, so a second call does not start it again.
  if (!_reviveOffer || _reviveOffer->GetGameObject().ActiveSelf()) return;
  if (RoundProgressView* progress = RoundProgressView::Instance()) progress->Show(GameController::Points.Decoded());
  _reviveOffer->Show();
}

void GameOverScreen::RestartOnClick(ButtonComponent& /*button*/) {
  // The screen does not hide itself here: the round is reset first, then the interface director if
  // there is one.
  GameController::Instance().GameReset();
  if (UIController* director = UIController::Instance()) director->GameReset();
}

}  // namespace korvath
