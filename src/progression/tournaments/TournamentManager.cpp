/*
 * Keeps the device's copy of the current and previous tournaments in step with the server and
 * counts the player's progress in between. Awake loads the stored tournament and hooks up its
 * objective handler; Start, a sign-in or a passed finish time asks the server, and
 * OnTournamentsInformationReceived stores what comes back. An achievement raises the stored score
 * and sets the new-data flag, which Update turns into spaced uploads. Replies may come after the
 * component has gone, so callbacks that touch it carry its id and check that it is still live.
 */
#include "progression/tournaments/TournamentManager.h"

#include <algorithm>

#include "core/CoroutinesHolder.h"
#include "core/ExtentionMethods.h"
#include "core/data/GameDataResources.h"
#include "core/data/GameDataTournaments.h"
#include "online/server/Client.h"
#include "online/social/SocialNetworksManager.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/time/DeviceClock.h"
#include "platform/time/Time.h"
#include "platform/time/TrustedClock.h"
#include "progression/objectives/IObjectiveHandler.h"
#include "progression/objectives/ObjectiveHandlersFactory.h"
#include "progression/tournaments/TournamentSettngs.h"
#include "round/CharacterController.h"
#include "round/GameController.h"

namespace korvath {

KORVATH_COMPONENT(TournamentManager);

namespace {

// The highest score a 16-bit upload carries without turning negative, kept one below the limit.
constexpr int kMaxUploadedScore = 32766;

// Rebuilt from the ticks so that the kind is Utc, whatever kind the clock's own value carries.
DateTime TrustedUtcNow() { return DateTime(TrustedClock::UtcNow().TicksCount(), DateTimeKind::Utc); }

// Midnight of the trusted clock's local date, in UTC.
DateTime TrustedStartOfToday() {
  // Cutting off the ticks past the last whole day gives local midnight. At 15:30 in a zone two
  // hours ahead of UTC, the result is 22:00 UTC of the day before.
  const DateTime local = TrustedClock::Now();
  const DateTime midnight(local.TicksCount() - local.TicksCount() % DateTime::kTicksPerDay, DateTimeKind::Local);
  return DateTime(midnight.ToUniversalTime().TicksCount(), DateTimeKind::Utc);
}

bool SignedIn() { return SocialNetworksManager::IsAuthenticated(SocialNetworkType::GooglePlayGames); }

}  // namespace

TournamentManager::TournamentManager() = default;
TournamentManager::~TournamentManager() = default;

void TournamentManager::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_updatePeriod", _updatePeriod).Above(0);
}

// Field and store change together: Update tests the field every frame, the store carries the flag
// over a restart.
void TournamentManager::SetHasNewData(bool value) {
  _hasNewData = value;
  GameData::Tournaments::SetHasNewData(value);
}

void TournamentManager::Awake() {
  SocialNetworksManager::Authenticated.Add(this, &TournamentManager::SocialNetworksManagerOnAuthenticated);
  // A sign-in completed before the subscription above would go unnoticed, so it is handled by
  // hand.
  if (SignedIn()) SocialNetworksManagerOnAuthenticated(SocialNetworkType::GooglePlayGames);
  _currentTournamentData = GameData::Tournaments::Current();
  // Only a tournament that finished before today's local midnight is dropped here. One that
  // finished at 08:00 today stays until the first Update, which drops it and also asks for the
  // next.
  if (_currentTournamentData && TrustedStartOfToday() > _currentTournamentData->FinishDateTime) ClearTournamentsData();
  RebuildObjectiveHandler(false);
}

void TournamentManager::Start() {
  // Every start asks the server once, signed in or not.
  const ObjectId self = Id();
  // OnDestroy holds no handle to stop this wait, so both steps check the id before they use the
  // component.
  CoroutinesHolder::Instance().AfterSeconds(2, [this, self] {
    if (!Object::IsLive(self)) return;
    if (!SignedIn()) return CheckRouteAndUpdate();
    CoroutinesHolder::NextFrame([this, self] {
      if (Object::IsLive(self)) CheckRouteAndUpdate();
    });
  });
}

void TournamentManager::OnDestroy() {
  SocialNetworksManager::Authenticated.Remove(this, &TournamentManager::SocialNetworksManagerOnAuthenticated);
  DropObjectiveHandler();
  CoroutinesHolder::Stop(_dataRequestPointer);
}

void TournamentManager::CheckRouteAndUpdate() {
  Client* client = Client::Instance();
  if (!client) return;
  const ObjectId self = Id();
  // The result of the check is ignored: the request follows either way, once the check has
  // answered.
  client->CheckRoute([this, self](bool) {
    if (Object::IsLive(self)) TryToUpdateCurrentTournamentData(true);
  });
}

void TournamentManager::SocialNetworksManagerOnAuthenticated(SocialNetworkType type) {
  if (type == SocialNetworkType::GooglePlayGames) CheckRouteAndUpdate();
}

void TournamentManager::TryToUpdateCurrentTournamentData(bool isFull) {
  Client* client = Client::Instance();
  if (!client) return;
  // A caller's false counts only when full data is already stored.
  const bool full = isFull || !GameData::Tournaments::HasFullTournamentsData();
  const ObjectId self = Id();
  client->GetTournamentsInformation(full, [this, self](std::optional<GetTournamentInfoResponseModel> answer) {
    if (Object::IsLive(self)) OnTournamentsInformationReceived(answer);
  });
}

// The local score stays stored. With the field empty, the next accepted answer counts as a
// different tournament, and the rebuild it causes sets the score to 0.
void TournamentManager::ClearTournamentsData() {
  GameData::Tournaments::SetPrevious(std::nullopt);
  GameData::Tournaments::SetCurrent(std::nullopt);
  _currentTournamentData.reset();
}

void TournamentManager::DropObjectiveHandler() {
  if (!_objectiveHandler) return;
  _objectiveHandler->Activate(false);
  _objectiveHandler->ObjectiveAchieved.Remove(this, &TournamentManager::ObjectiveHandlerOnObjectiveAchieved);
  _objectiveHandler.reset();
}

void TournamentManager::RebuildObjectiveHandler(bool clearLocalData) {
  if (!_currentTournamentData) return;
  const ObjectiveData* objective = TournamentSettngs::GetObjectiveData(_currentTournamentData->ObjectiveId);
  // Asked for when the tournament or its objective has changed: points earned under the old one
  // must not be uploaded for the new.
  if (clearLocalData) {
    GameData::Tournaments::SetLocalScore(0);
    GameData::Tournaments::SetCharacterId(0);
    GameData::Tournaments::SetHasNewData(false);
  }
  // An objective this game does not know counts nothing: the old one must not go on counting into a new score.
  DropObjectiveHandler();
  // Brings the field in line with the store: false right after a clear, else the flag left by the
  // last run, so that an unsent score still goes out.
  SetHasNewData(GameData::Tournaments::HasNewData());
  if (!objective) return;
  _objectiveHandler = ObjectiveHandlersFactory::Create(*objective);
  if (!_objectiveHandler) return;
  _objectiveHandler->Activate(true);
  _objectiveHandler->ObjectiveAchieved.Add(this, &TournamentManager::ObjectiveHandlerOnObjectiveAchieved);
}

void TournamentManager::ObjectiveHandlerOnObjectiveAchieved() {
  GameData::Tournaments::SetLocalScore(GameData::Tournaments::LocalScore().Decoded() + 1);
  const CharacterController* hero = GameController::PlayerCharacter();
  GameData::Tournaments::SetCharacterId(hero ? static_cast<uint8_t>(hero->SerializationIndex()) : 0);
  SetHasNewData(true);
}

void TournamentManager::Update() {
  _remainingTime -= Time::DeltaTime();
  if (!_currentTournamentData) return;
  // Only an upload refills the timer, so after a quiet spell an achievement goes out on the next
  // Update. One made 10 seconds after an upload waits the other 20 of the default 30.
  if (_remainingTime < 0 && _hasNewData) {
    const int score = std::min(GameData::Tournaments::LocalScore().Decoded(), kMaxUploadedScore);
    // Lowered before the request leaves, so that an achievement made while it is under way raises
    // the flag again and is sent next time. A failed request raises it too, and the retry waits
    // for what is left of the period.
    SetHasNewData(false);
    _remainingTime = _updatePeriod;
    if (Client* client = Client::Instance()) {
      const ObjectId self = Id();
      client->SetTournamentScore(_currentTournamentData->TournamentId, GameData::Tournaments::CharacterId(),
                                 static_cast<int16_t>(score), [this, self](bool sent) {
                                   if (!sent && Object::IsLive(self)) SetHasNewData(true);
                                 });
    }
  }
  // Clearing comes before the request, so this branch does not run again every frame while the
  // answer is awaited.
  if (_currentTournamentData && TrustedUtcNow() > _currentTournamentData->FinishDateTime) {
    ClearTournamentsData();
    TryToUpdateCurrentTournamentData(true);
    ExtentionMethods::SafeInvoke(DataUpdated);
  }
}

void TournamentManager::AskAgainLater() {
  const ObjectId self = Id();
  // The wait is kept under a handle so that OnDestroy can stop it.
  CoroutinesHolder::AfterSeconds(_dataRequestPointer, FullDataResendPeriod, [this, self] {
    if (Object::IsLive(self)) TryToUpdateCurrentTournamentData(true);
  });
}

void TournamentManager::OnTournamentsInformationReceived(const std::optional<GetTournamentInfoResponseModel>& answer) {
  if (!answer || !answer->CurrentTournament) return;
  // With no previous tournament in the answer or the store, the whole answer is left unused, its
  // current tournament included, and a full request follows 5 seconds later. An answer without a
  // current tournament is dropped with no repeat.
  if (!answer->PreviousTournament && !GameData::Tournaments::Previous()) return AskAgainLater();
  const DateTime trustedNow = TrustedUtcNow();
  const DateTime finish = trustedNow + (answer->CurrentTournament->FinishDateTime - DeviceClock::UtcNow());
  if (trustedNow > finish) return AskAgainLater();  // already over

  // Copied before the field is overwritten, as the comparison below needs the outgoing ids. The
  // same tournament with the same objective keeps its score and handler.
  const std::optional<TournamentPlayerData> old = _currentTournamentData;
  GameData::Tournaments::SetCurrent(answer->CurrentTournament);
  _currentTournamentData = GameData::Tournaments::Current();
  if (!old || old->TournamentId != answer->CurrentTournament->TournamentId ||
      old->ObjectiveId != answer->CurrentTournament->ObjectiveId)
    RebuildObjectiveHandler(true);
  // Parts the answer lacks leave their stored values as they were; the trophy total is overwritten
  // every time.
  if (answer->PreviousTournament) GameData::Tournaments::SetPrevious(answer->PreviousTournament);
  if (answer->LeagueRewards) GameData::Tournaments::SetLeagueRewards(*answer->LeagueRewards);
  if (answer->TopResultData) {
    GameData::Tournaments::SetTopPlace((*answer->TopResultData)[0]);
    GameData::Tournaments::SetTopLeague((*answer->TopResultData)[1]);
  }
  GameData::Resources::Trophies().SetValue(answer->TotalTrophies);
  ExtentionMethods::SafeInvoke(DataUpdated);
}

void TournamentManager::TryToDoubleReward(std::function<void(bool)> callback) {
  const std::optional<TournamentPlayerData> previous = GameData::Tournaments::Previous();
  Client* client = Client::Instance();
  if (!previous || !client) {
    if (callback) callback(false);
    return;
  }
  // The reply handler uses only static data and the callback, so it needs no live check and stores
  // the result even after this component has gone. The store is updated before the callback runs,
  // so the callback can already read the new tournament.
  client->DoubleReward(previous->TournamentId, [callback](std::optional<DoubleRewardResponseModel> reply) {
    if (!reply || !reply->TournamentPlayerData) {
      if (callback) callback(false);
      return;
    }
    GameData::Tournaments::SetPrevious(reply->TournamentPlayerData);
    if (callback) callback(true);
    ExtentionMethods::SafeInvoke(DataUpdated);
  });
}

}  // namespace korvath
