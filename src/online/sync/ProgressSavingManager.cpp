/*
 * Keeps the device's progress and its cloud copy in step. A sync, asked for directly or by the end
 * of a round, loads the copy under a timeout and compares it with a fresh local record. When the
 * cloud is ahead or the account differs, a dialog asks which record to keep; otherwise the
 * device's values are merged into the copy and saved. Choosing the cloud's record overwrites the
 * game data and, where needed, resets the running round before the save. Loading and the save
 * after a dialog share one timer handle.
 */
#include "online/sync/ProgressSavingManager.h"

#include <algorithm>

#include "arsenal/followers/FollowersManager.h"
#include "core/CoroutinesHolder.h"
#include "core/data/GameData.h"
#include "core/data/GameDataCharacters.h"
#include "core/data/GameDataFollowers.h"
#include "core/data/GameDataLockedChests.h"
#include "core/data/GameDataProgressSynchronization.h"
#include "core/data/GameDataResources.h"
#include "core/data/GameDataTower.h"
#include "core/data/GameDataTutorial.h"
#include "core/settings/GameSettings.h"
#include "level/AdventuresPortal.h"
#include "level/LevelController.h"
#include "level/tower/HeroTower.h"
#include "online/notifications/IPushNotifier.h"
#include "online/notifications/PushNotifications.h"
#include "online/server/Client.h"
#include "online/social/SocialNetworksManager.h"
#include "online/sync/SyncDialogs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/support/Log.h"
#include "platform/time/Time.h"
#include "platform/time/TrustedClock.h"
#include "round/CharacterController.h"
#include "round/GameController.h"
#include "ui/ReviveOffer.h"
#include "ui/ShopController.h"
#include "ui/UIController.h"
#include "windows/KingsChestWindow.h"
#include "windows/NotificationWindow.h"

namespace korvath {
namespace {

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Appends what `device` holds and `cloud` lacks; true when something was added.
template <class T>
bool AppendMissing(std::vector<T>& cloud, const std::vector<T>& device) {
  bool changed = false;
  // The search includes values added by this loop, so a duplicate on the device is added once.
  // Cloud A, B and device B, C, C give A, B, C.
  for (const T& value : device)
    if (!Contains(cloud, value)) {
      cloud.push_back(value);
      changed = true;
    }
  return changed;
}

// Order is ignored. Both directions are checked because equal sizes can hide duplicates: A, A
// against A, B passes the first loop and fails the second.
template <class T>
bool SameMembers(const std::vector<T>& a, const std::vector<T>& b) {
  if (a.size() != b.size()) return false;
  for (const T& value : a)
    if (!Contains(b, value)) return false;
  for (const T& value : b)
    if (!Contains(a, value)) return false;
  return true;
}

// The scene's round director, when there is one (a restore never makes one).
GameController* RoundDirector() {
  const std::vector<GameController*> found = GameObject::FindObjectsOfType<GameController>();
  return found.empty() ? nullptr : found.front();
}

}  // namespace

// A null system selects the default one. The round event holds a static function, so
// _roundEndTarget is what leads it to this object.
ProgressSavingManager::ProgressSavingManager(float timeout, std::unique_ptr<ProgressSavingSystem> system)
    : _timeout(timeout),
      _progressSavingSystem(system ? std::move(system) : std::make_unique<SocialProgressSavingSystem>()) {
  if (GameSettings::IsLocalSocialAutoAuthenticationRequired() && SocialNetworksManager::AccountId()) {
    // Through the manager that is waking now (it creates this one); tell the server the account's name.
    SocialNetworksManager::Instance().Authenticate(SocialNetworkType::GooglePlayGames, [](bool success) {
      // The callback holds nothing of this object, so it does not depend on the manager still
      // existing. A failed sign-in sends no name to the server.
      if (!success) return;
      if (Client* client = Client::Instance())
        client->SetUsername(SocialNetworksManager::AccountId(), SocialNetworksManager::Username());
    });
  }
  GameController::RoundFinished.Add(&ProgressSavingManager::RoundFinished);
  _roundEndTarget = this;
}

ProgressSavingManager::~ProgressSavingManager() { Dispose(); }

void ProgressSavingManager::Dispose() {
  if (_disposed) return;
  _disposed = true;
  GameController::RoundFinished.Remove(&ProgressSavingManager::RoundFinished);
  // A newer manager may have taken the round-end role since, and it must keep it.
  if (_roundEndTarget == this) _roundEndTarget = nullptr;
  // The timeout callback uses this object, so it must not fire after disposal.
  CoroutinesHolder::Stop(_abortPointer);
}

// Without a target the flag stays set, so the change is still pending for a later round end.
void ProgressSavingManager::RoundFinished() {
  if (!GameProgress::IsGameProgressUpdated || !_roundEndTarget) return;
  // Cleared before the sync starts, so a change made while it runs marks the progress again and is
  // not wiped out.
  GameProgress::IsGameProgressUpdated = false;
  _roundEndTarget->TryToSyncProgress(false, false, nullptr);
}

void ProgressSavingManager::SetWaitingScreen(bool shown) {
  if (GameObject* screen = ProgressSavingSystemController::WaitingScreen()) screen->SetActive(shown);
}

// Runs when syncing is switched on in the game data, or when forced; otherwise the answer is false
// at once. The answer callback may be empty. The outcome arrives through OnLoaded or the timer.
void ProgressSavingManager::TryToSyncProgress(bool showLoadingScreen, bool forceSync, Answer answer) {
  if (!GameData::ProgressSynchronization::GameProgressIsSyncActivated() && !forceSync) {
    if (answer) answer(false);
    return;
  }
  SetWaitingScreen(showLoadingScreen);
  // The timer is set before Load is called, so that a Load which answers at once finds a handle to
  // stop. The other way round, the timer would be left running and later report a finished sync as
  // failed.
  CoroutinesHolder::AfterRealSeconds(_abortPointer, _timeout, [this, showLoadingScreen, answer] {
    Log::Info("Aborting (timeout: {0})", _timeout);
    _abortPointer = RoutineHandle();
    _progressSavingSystem->Abort();
    if (answer) answer(false);
    SetWaitingScreen(false);
    // The failure notice is tied to the waiting screen: a background sync, such as the one after a
    // round, times out without a window.
    if (showLoadingScreen)
      if (NotificationWindow* notice = ProgressSavingSystemController::SyncronizationFailedWindow()) notice->Show();
  });
  _progressSavingSystem->Load([this, showLoadingScreen, answer](bool success, std::optional<GameProgress> cloud) {
    OnLoaded(success, std::move(cloud), showLoadingScreen, answer);
  });
}

void ProgressSavingManager::OnLoaded(bool success, std::optional<GameProgress> loaded, bool, const Answer& answer) {
  CoroutinesHolder::Stop(_abortPointer);
  SetWaitingScreen(false);
  if (!success || !loaded) {
    if (answer) answer(false);
    return;
  }
  // Shared because a dialog may answer after this method has returned. The chosen side is
  // recognised by comparing pointers, so picking the cloud means handing back this same object.
  auto cloud = std::make_shared<GameProgress>(std::move(*loaded));
  const std::optional<std::string> userId = _progressSavingSystem->UserId();
  const std::string storedId = GameData::ProgressSynchronization::GameProgressSyncAccountId();
  const ProgressDialogAnswer dialogAnswer = [this, cloud, answer](std::shared_ptr<const GameProgress> chosen,
                                                                  bool confirmed) {
    OnDialogAnswer(cloud, chosen.get(), confirmed, answer);
  };
  // An empty stored id means no account is bound yet, which is not a mismatch. A missing user id
  // does differ from a stored one, so it leads to the dialog.
  if (!storedId.empty() && userId != storedId) {
    if (AccountsMismatchDialog* dialog = ProgressSavingSystemController::AccountsMismatch()) {
      dialog->Display(_progressSavingSystem->Username().value_or(""),
                      GameData::ProgressSynchronization::GameProgressSyncAccountName(),
                      std::make_shared<GameProgress>(GameProgress::Local()), cloud, dialogAnswer);
      return;
    }
    Log::Error("The accounts dialog is missing from the scene");
    if (answer) answer(false);
    return;
  }
  const GameProgress device = GameProgress::Local();
  if (storedId.empty()) Log::Info("UserId not set!");
  // Must come before Merge, which overwrites cloud values and would erase the difference being
  // looked for.
  if (IsConflict(*cloud, device)) {
    if (DifferenceDialog* dialog = ProgressSavingSystemController::ConflictDialog()) {
      dialog->Display(std::make_shared<GameProgress>(GameProgress::Local()), cloud, dialogAnswer, false);
      return;
    }
    Log::Error("The sync conflict dialog is missing from the scene");
    if (answer) answer(false);
    return;
  }
  const bool changed = Merge(*cloud, device);
  // With no account bound yet, the copy is saved even when nothing changed, because that path also
  // records the account id and name.
  if (!changed && !storedId.empty()) {
    if (answer) answer(true);
    return;
  }
  _progressSavingSystem->Save(*cloud, answer);
  GameData::ProgressSynchronization::SetGameProgressSyncAccountId(userId.value_or(""));
  GameData::ProgressSynchronization::SetGameProgressSyncAccountName(_progressSavingSystem->Username().value_or(""));
}

// True when the cloud is ahead in one of the values checked here. The rules do not stop at the
// first hit, so the log names every conflict found. A lower cloud value passes: 5 against 7 is
// left to Merge.
bool ProgressSavingManager::IsConflict(const GameProgress& cloud, const GameProgress& device) {
  bool conflict = false;
  const auto rule = [&](bool holds, const char* line) {
    if (!holds) return;
    Log::Info("{}", line);
    conflict = true;
  };
  rule(cloud.SummerlandVolcanoHighscore > device.SummerlandVolcanoHighscore, "Conflict: Highscore");
  rule(std::any_of(cloud.AvailableHelmetsIds.begin(), cloud.AvailableHelmetsIds.end(),
                   [&](const std::string& id) { return !Contains(device.AvailableHelmetsIds, id); }),
       "Conflict: userHasMoreHelmetsInCloud");
  rule(std::any_of(cloud.AvailableSpells.begin(), cloud.AvailableSpells.end(),
                   [&](SpellType spell) { return !Contains(device.AvailableSpells, spell); }),
       "Conflict: userHasMoreSpellsInCloud");
  rule(cloud.Revision >= 3 && cloud.TowerLevel > device.TowerLevel, "Conflict: TowerLevel");
  rule(cloud.TowerPower > device.TowerPower, "Conflict: TowerPower");
  rule(cloud.GameSessionsAmount > device.GameSessionsAmount, "Conflict: GameSessionsAmount");
  rule(cloud.KingChestsAmount > device.KingChestsAmount, "Conflict: KingChestsAmount");
  rule(cloud.NextGiftTime > device.NextGiftTime, "Conflict: NextGiftTime");
  // The cloud's chest opened where the device's is not: the device lacks that progress.
  rule(cloud.Revision >= 2 && cloud.IsTowerGiftChestOpened && !device.IsTowerGiftChestOpened, "Conflict: GiftChest");
  return conflict;
}

// Changes the cloud record in place and returns whether that made a difference. Lists grow to the
// union of both sides, so a merge takes no helmet, spell or follower away.
bool ProgressSavingManager::Merge(GameProgress& cloud, const GameProgress& device) {
  bool changed = false;
  const auto copy = [&changed](auto& target, const auto& source, const char* line) {
    // Tests for difference, not for size, so the device's value wins even when it is smaller.
    // Stars at 40 in the cloud and 25 on the device end at 25, which lets spending reach the
    // cloud.
    if (target == source) return;
    target = source;
    changed = true;
    if (line) Log::Info("{}", line);
  };
  copy(cloud.SummerlandVolcanoHighscore, device.SummerlandVolcanoHighscore, "Saved highscore is lower");
  copy(cloud.TropicsHighscore, device.TropicsHighscore, nullptr);
  copy(cloud.GhostvilleHighscore, device.GhostvilleHighscore, nullptr);
  copy(cloud.DownhillHighscore, device.DownhillHighscore, nullptr);
  changed |= AppendMissing(cloud.AvailableHelmetsIds, device.AvailableHelmetsIds);
  changed |= AppendMissing(cloud.AvailableSpells, device.AvailableSpells);
  changed |= AppendMissing(cloud.SavedFollowers, device.SavedFollowers);
  if (cloud.Revision >= 3) copy(cloud.TowerLevel, device.TowerLevel, "Saved TowerLevel is lower");
  copy(cloud.TowerPower, device.TowerPower, "Saved TowerPower is lower");
  copy(cloud.GameSessionsAmount, device.GameSessionsAmount, "Saved GameSessionsAmount is lower!");
  copy(cloud.KingChestsAmount, device.KingChestsAmount, "Saved ReceivedKignsChestsAmount is lower!");
  copy(cloud.NextGiftTime, device.NextGiftTime, "Saved NextGiftTime differs!");
  copy(cloud.NextDailyCrownsOfferTime, device.NextDailyCrownsOfferTime, nullptr);
  copy(cloud.IsTowerGiftChestOpened, device.IsTowerGiftChestOpened, "GiftChest differs!");
  copy(cloud.StarsCount, device.StarsCount, "StarsCount differs!");
  copy(cloud.CrownsCount, device.CrownsCount, "CrownsCount differs!");
  copy(cloud.EnergyAmount, device.EnergyAmount, "EnergyAmount differs!");
  copy(cloud.HasSomethingPurchased, device.HasSomethingPurchased, "HasSomethingPurchased differs!");
  copy(cloud.TutorialChestsCount, device.TutorialChestsCount, nullptr);
  copy(cloud.CommonChestsCount, device.CommonChestsCount, nullptr);
  copy(cloud.RareChestsCount, device.RareChestsCount, nullptr);
  copy(cloud.EpicChestsCount, device.EpicChestsCount, nullptr);
  copy(cloud.IsChestsTutorialComplete, device.IsChestsTutorialComplete, nullptr);
  copy(cloud.IsFollowersTutorialComplete, device.IsFollowersTutorialComplete, nullptr);
  copy(cloud.IsQuestsTutorialComplete, device.IsQuestsTutorialComplete, nullptr);
  copy(cloud.IsReviveUsed, device.IsReviveUsed, nullptr);
  return changed;
}

// Three outcomes: a confirmed record is applied, a record without confirmation just ends the sync,
// and no record at all switches syncing off, so later unforced syncs stop at once.
void ProgressSavingManager::OnDialogAnswer(const std::shared_ptr<GameProgress>& cloud, const GameProgress* chosen,
                                           bool confirmed, const Answer& answer) {
  if (confirmed && chosen) {
    // The same pointer means the cloud's record was picked and the device must be rewritten.
    // Otherwise the device's data stands and the chosen record is just saved.
    ApplyAndSaveProgress(chosen == cloud.get(), *chosen, answer);
    return;
  }
  if (!chosen) GameData::ProgressSynchronization::SetGameProgressIsSyncActivated(false);
  if (answer) answer(false);
}

// Writes a record over the device's game data. The reset flag collects the reasons for restarting
// the scene: a started game, a playing intro or a changed set of followers.
void ProgressSavingManager::RestoreDevice(const GameProgress& p) {
  bool reset = GameController::isGameStarted;
  GameController* round = RoundDirector();
  if (!reset && round) reset = round->IsIntroPlaying;
  if (!SameMembers(p.SavedFollowers, GameData::Followers::SavedFollowers())) {
    GameData::Followers::SetSavedFollowers(p.SavedFollowers);
    reset = true;
    const auto& saved = p.SavedFollowers;
    if (std::find(saved.begin(), saved.end(), FollowerType::Princess) != saved.end()) {
      if (round) round->IsIntroPlayed = true;
      FollowersManager::Instance().ArmStealTimer();
    }
  }
  GameData::SetHasSomethingPurchased(p.HasSomethingPurchased);
  GameData::SetWorldHighscore(WorldName::Summerland, p.SummerlandVolcanoHighscore);
  GameData::SetWorldHighscore(WorldName::Tropics, p.TropicsHighscore);
  GameData::SetWorldHighscore(WorldName::Ghostland, p.GhostvilleHighscore);
  GameData::SetWorldHighscore(WorldName::Downhill, p.DownhillHighscore);
  // Helmets are unlocked one by one and none is locked here, whereas the spell and follower lists
  // are set as a whole.
  for (const std::string& id : p.AvailableHelmetsIds) GameData::Characters::Unlock(id);
  GameData::Tower::SetAvailableSpellTypes(p.AvailableSpells);
  GameData::Tower::CurrentLevel().SetValue(p.TowerLevel);
  GameData::Tower::SetPower(p.TowerPower);
  if (round) {
    // The level and power are stored before this point, so whatever BuildTower reads from them is
    // already the restored state. The hero is placed after the tower is built.
    if (round->HeroTower) round->HeroTower->BuildTower();
    if (CharacterController* hero = GameController::PlayerCharacter())
      hero->GetTransform().SetPosition(round->GetHeroStartPosition());
  }
  GameSettings::SetGameSessionsAmount(p.GameSessionsAmount);
  GameData::ProgressSynchronization::SetGameProgressSyncAccountId(_progressSavingSystem->UserId().value_or(""));
  GameData::ProgressSynchronization::SetGameProgressSyncAccountName(_progressSavingSystem->Username().value_or(""));
  GameSettings::KingChestsAmount().SetValue(p.KingChestsAmount);
  GameData::NextGiftTime().SetValue(p.NextGiftTime);
  GameData::SetIsTowerGiftChestOpened(p.IsTowerGiftChestOpened);
  GameData::Resources::Stars().SetValue(p.StarsCount);
  GameData::Resources::Crowns().SetValue(p.CrownsCount);
  GameData::Resources::Energy().SetValue(p.EnergyAmount);
  GameData::LockedChests::SetGatheredLockedChestsCountByRarity(LockedChestRarity::Tutorial, p.TutorialChestsCount);
  GameData::LockedChests::SetGatheredLockedChestsCountByRarity(LockedChestRarity::Common, p.CommonChestsCount);
  GameData::LockedChests::SetGatheredLockedChestsCountByRarity(LockedChestRarity::Rare, p.RareChestsCount);
  GameData::LockedChests::SetGatheredLockedChestsCountByRarity(LockedChestRarity::Epic, p.EpicChestsCount);
  GameData::SetIsFollowersTutorialComplete(p.IsFollowersTutorialComplete);
  GameData::Tutorial::SetIsFreeLockedChestUsed(p.IsChestsTutorialComplete);
  GameData::SetIsQuestsTutorialComplete(p.IsQuestsTutorialComplete);
  GameData::Tutorial::SetIsReviveUsed(p.IsReviveUsed);
  // A restore starts the wallet empty.
  GameData::Resources::Coins().SetValue(0);
  // The round's own counter is separate from the stored wallet, so both are cleared.
  GameController::Coins = 0;
  if (round) round->IsTutorial = false;
  GameData::SetNextDailyCrownsOfferTime(p.NextDailyCrownsOfferTime);
  GameData::SetIsAdventuresPortalLocked(true);
  GameData::SetAdventurePortalUnlockTime(DateTime());
  if (AdventuresPortal* portal = GameObject::FindObjectOfType<AdventuresPortal>()) portal->EvaluatePortalState();
  // Runs after the game data is written, so whatever the resets read from it is the restored
  // progress. Clearing the pause and the time scale keeps a paused round from leaving the
  // restarted scene frozen.
  if (reset) {
    GameController::isGameStarted = false;
    if (ReviveOffer* offer = ReviveOffer::Instance()) offer->GetGameObject().SetActive(false);
    if (round) round->GameReset();
    if (UIController* director = UIController::Instance()) director->GameReset();
    GameController::SetIsGamePaused(false);
    Time::SetTimeScale(1);
  }
  RestoreKingsGift(round && round->isGameOver);
}

// Picks what to show for the restored gift time. A due gift opens the shop unless the game is
// over; a later one leads to notifications or to the reminder window. The minimum time of an empty
// record counts as due.
void ProgressSavingManager::RestoreKingsGift(bool gameOver) {
  UIController* director = UIController::Instance();
  if (GameData::NextGiftTime().Value() <= TrustedClock::Now()) {
    if (gameOver || !director) return;
    director->ShowCurrencyPanel();
    if (director->ShopController()) director->ShopController()->ShowShop("in");
    return;
  }
  if (GameSettings::KingChestsAmount().Value() < 1) return;
  PushNotifications& notices = PushNotifications::Instance();
  if (notices.AreNotificationsEnabled() || GameSettings::DontAskForNotification()) {
    notices.ScheduleNotifications(-1);
  } else if (director && director->KingsChestWindow()) {
    director->KingsChestWindow()->ShowReminderBlock();
    director->HideStartMenu();
  }
}

// The device may already be rewritten when Save is called, so a failed or timed-out save answers
// false but does not undo the restore.
void ProgressSavingManager::ApplyAndSaveProgress(bool isResetRequired, const GameProgress& progress, Answer answer) {
  if (isResetRequired) RestoreDevice(progress);
  // Checked after the restore, so it sees the intro state a reset has left behind. It also applies
  // when the device's own record was chosen.
  if (GameController* round = RoundDirector(); round && round->IsIntroPlaying)
    LevelController::Instance().FinishIntroAfterRestoringProgress();
  SetWaitingScreen(true);
  CoroutinesHolder::AfterRealSeconds(_abortPointer, _timeout, [this, answer] {
    Log::Info("Aborting (timeout: {0})", _timeout);
    _abortPointer = RoutineHandle();
    _progressSavingSystem->Abort();
    SetWaitingScreen(false);
    if (answer) answer(false);
  });
  _progressSavingSystem->Save(progress, [this, answer](bool saved) {
    CoroutinesHolder::Stop(_abortPointer);
    SetWaitingScreen(false);
    if (answer) answer(saved);
  });
}

}  // namespace korvath
