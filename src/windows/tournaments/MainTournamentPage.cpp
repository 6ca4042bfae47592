/*
 * Shows the tournament summary and cycles through helmet pictures. UpdateVisualization reads the
 * stored tournament data when the page is enabled and again at each DataUpdated event.
 * ShowCharacters deals the pictures out and sets a timer that calls it again. Its sprites are
 * gathered from the tournament chest in Awake, before OnEnable first needs them. The three buttons
 * share one handler, which either opens the chest window or sets the toggle of another tab.
 */
#include "windows/tournaments/MainTournamentPage.h"

#include "core/CoroutinesHolder.h"
#include "core/Money.h"
#include "core/data/GameDataResources.h"
#include "core/data/GameDataTournaments.h"
#include "core/texts/TextLocalizator.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/Label.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Random.h"
#include "progression/objectives/ObjectiveData.h"
#include "progression/tournaments/TournamentManager.h"
#include "progression/tournaments/TournamentSettngs.h"
#include "round/CharacterController.h"
#include "ui/ButtonComponent.h"
#include "ui/TimeoutLabel.h"
#include "ui/ToggleComponent.h"
#include "windows/ChestWindow.h"
#include "windows/LockedChestDescription.h"
#include "windows/LockedChestRarity.h"
#include "windows/LockedChestsDescriptions.h"
#include "windows/tournaments/TournamentsWindow.h"

namespace korvath {

KORVATH_COMPONENT(MainTournamentPage);

namespace {

const LockedChestDescription* TournamentChest() {
  // The result can be null, as when there is no descriptions instance, so both callers test it.
  const LockedChestsDescriptions* descriptions = LockedChestsDescriptions::Instance();
  return descriptions ? (*descriptions)[LockedChestRarity::Tournament] : nullptr;
}

}  // namespace

void MainTournamentPage::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_chestWindow", _chestWindow);
  fields("_trophiesCount", _trophiesCount);
  fields("_topPlaceContainer", _topPlaceContainer);
  fields("_topPlaceNumber", _topPlaceNumber);
  fields("_leagues", _leagues);
  fields("_currentTask", _currentTask);
  fields("_previousTask", _previousTask);
  fields("_timeout", _timeout);
  fields("_previousTournamentReward", _previousTournamentReward);
  fields("_openChestsWindowButton", _openChestsWindowButton);
  fields("_openCurrentTournamentButton", _openCurrentTournamentButton);
  fields("_openPreviousTournamentButton", _openPreviousTournamentButton);
  fields("_currentTournamentToggle", _currentTournamentToggle);
  fields("_previousTournamentToggle", _previousTournamentToggle);
  fields("_characters", _characters);
  fields("_charactersAnimator", _charactersAnimator).Optional();
  // Must be positive, because ShowCharacters calls itself again after this many seconds.
  fields("_animationLoopTime", _animationLoopTime).Above(0);
  fields("_loadingData", _loadingData);
}

void MainTournamentPage::Awake() {
  // Without a chest the sprite list stays empty, and ShowCharacters then hides every picture slot.
  if (const LockedChestDescription* chest = TournamentChest())
    for (const Ref<CharacterController>& helmet : chest->Helmets())
      if (helmet) _tournamentCharactersSprites.emplace_back(helmet->PreviewSprite());
}

void MainTournamentPage::OnEnable() {
  for (ButtonComponent* button :
       {_openChestsWindowButton.Get(), _openCurrentTournamentButton.Get(), _openPreviousTournamentButton.Get()})
    button->Click.Add(this, &MainTournamentPage::ButtonOnClick);
  // Data may have changed while the page was disabled and not subscribed, so the update is also
  // run by hand.
  TournamentManager::DataUpdated.Add(this, &MainTournamentPage::UpdateVisualization);
  UpdateVisualization();
  ShowCharacters();
}

void MainTournamentPage::OnDisable() {
  for (ButtonComponent* button :
       {_openChestsWindowButton.Get(), _openCurrentTournamentButton.Get(), _openPreviousTournamentButton.Get()})
    button->Click.Remove(this, &MainTournamentPage::ButtonOnClick);
  TournamentManager::DataUpdated.Remove(this, &MainTournamentPage::UpdateVisualization);
}

void MainTournamentPage::UpdateVisualization() {
  const auto current = GameData::Tournaments::Current();
  const auto previous = GameData::Tournaments::Previous();
  // A task is null when its tournament has no record, and also when no objective is found for the
  // record's id.
  const ObjectiveData* currentTask = current ? TournamentSettngs::GetObjectiveData(current->ObjectiveId) : nullptr;
  const ObjectiveData* previousTask = previous ? TournamentSettngs::GetObjectiveData(previous->ObjectiveId) : nullptr;
  const bool ready = currentTask && previousTask;
  // Until both tasks are found the loading object is on and the fields below keep what they last
  // showed; the next DataUpdated tries again.
  _loadingData->SetActive(!ready);
  if (!ready) return;
  // Past the check above both records exist, since a task can only be found through its record.
  // The uses of previous and current below rely on this.
  _trophiesCount->SetText(Money::ToString(GameData::Resources::Trophies().Value().Decoded(), ResourceType::Trophies));
  const int topLeague = GameData::Tournaments::TopLeague();
  // At most one entry matches, so a top league outside the list leaves all of them off.
  for (size_t i = 0; i < _leagues.size(); ++i) _leagues[i]->SetActive(static_cast<int>(i) == topLeague);
  const int topPlace = GameData::Tournaments::TopPlace();
  _topPlaceNumber->SetText(std::to_string(topPlace));
  // A negative place switches the container off, while 0 still counts as a place to show.
  _topPlaceContainer->SetActive(topPlace >= 0);
  _currentTask->SetLocalizationKey(std::string(currentTask->Title().key));
  _previousTask->SetLocalizationKey(std::string(previousTask->Title().key));
  _previousTournamentReward->GetGameObject().SetActive(previous->PlayerReward > 0);
  _previousTournamentReward->SetParams({previous->PlayerReward});
  _timeout->SetTargetDatetime(current->FinishDateTime);
}

void MainTournamentPage::ShowCharacters() {
  // Every slot shows a different helmet of the chest.
  std::vector<size_t> left;
  // Holds the sprite indices no slot has taken yet. It is refilled at each call, so a helmet may
  // return in the next round.
  for (size_t i = 0; i < _tournamentCharactersSprites.size(); ++i) left.push_back(i);
  for (const Ref<CanvasImage>& image : _characters) {
    image->GetGameObject().SetActive(!left.empty());  // a chest with fewer helmets than slots
    if (left.empty()) continue;
    // The draw is a position in left, not a sprite index, and must stay below its size. If sprite
    // 1 of 0, 1 and 2 is taken first, left holds 0 and 2, and a draw of 1 then means sprite 2.
    const size_t r = static_cast<size_t>(Random::Range(0, static_cast<int>(left.size())));
    image->SetSprite(_tournamentCharactersSprites[left[r]].Get());
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(r));
  }
  if (_charactersAnimator) _charactersAnimator->SetTrigger("ShowCharacters");
  // The page can be destroyed during the wait, so its id is captured by value and tested before
  // the closure touches the page through this.
  const ObjectId self = Id();
  CoroutinesHolder::AfterSeconds(_charactersTimerHandle, _animationLoopTime, [this, self] {
    if (Object::IsLive(self)) ShowCharacters();
  });
}

void MainTournamentPage::ButtonOnClick(ButtonComponent& button) {
  // The sender's address tells which of the three buttons was clicked.
  if (&button == _openChestsWindowButton.Get()) {
    const LockedChestDescription* chest = TournamentChest();
    if (!chest) return;
    // The chest window stands under this one: the tournaments make way for it.
    if (auto* window = GetGameObject().GetComponentInParent<TournamentsWindow>()) window->Hide(true);
    _chestWindow->DisplayOccupiedState(*chest, nullptr, nullptr);
  } else if (&button == _openCurrentTournamentButton.Get()) {
    // Only the toggle's state is set here; this method switches no content itself.
    _currentTournamentToggle->State().SetValue(true);
  } else if (&button == _openPreviousTournamentButton.Get()) {
    _previousTournamentToggle->State().SetValue(true);
  }
}

}  // namespace korvath
