// The level's side of the intro fly-by: the block the camera flies to before a round (a new tower level's
// island, or the block where a follower waits), and what ends the intro.
#include "arsenal/followers/FollowersData.h"
#include "arsenal/followers/FollowersManager.h"
#include "core/settings/GameSettings.h"
#include "level/LevelBlock.h"
#include "level/LevelController.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Log.h"
#include "platform/time/DeviceClock.h"
#include "round/CameraMover.h"
#include "round/GameController.h"
#include "ui/UIController.h"

namespace korvath {

namespace {
constexpr double kFollowerIntroPeriod = 86400;  // seconds until the next follower intro is due
}  // namespace

void LevelController::ShowIntroBlock(int introBlockNum) {
  _introBlockN = introBlockNum;
  if (introBlockNum == 0) {
    // Whom the player is still to rescue; with everyone at hand, the princess again.
    const FollowersData::DictionaryElement* entry = FollowersData::FirstMissing();
    if (!entry) entry = FollowersData::GetElement([](const auto& e) { return e.Key() == FollowerType::Princess; });
    if (!entry || !entry->Value().IntroBlock()) {
      Log::Error("Unable to get intro block!");
      return;
    }
    if (IntroBlock) Destroy(IntroBlock->GetGameObject());
    IntroBlock = &korvath::Instantiate(*entry->Value().IntroBlock());
  }
  if (introBlockNum > 0) {
    const size_t index = static_cast<size_t>(introBlockNum - 1);
    if (index >= _spellBlocks.size()) {
      Log::Error("Unable to get intro block!");
      return;
    }
    if (IntroBlock) Destroy(IntroBlock->GetGameObject());
    IntroBlock = Instantiate(_spellBlocks[index]);
  }
  if (!IntroBlock) {
    Log::Error("Unable to get intro block!");
    return;
  }
  IntroBlock->GetGameObject().SetActive(true);
  if (_cameraMover) _cameraMover->ShowIntroBlock(introBlockNum);
}

void LevelController::EndIntro() {
  GameController::Instance().IsIntroPlayed = true;
  // The rig clears the number on reaching the spot point, so every intro that got there counts here.
  if (_introBlockN == 0) FollowersManager::SetNextIntroTime(DeviceClock::Now().AddSeconds(kFollowerIntroPeriod));
  if (UIController* ui = UIController::Instance()) {
    ui->ShowStartMenu();
    if (GameObject* line = ui->UnlockLine()) line->SetActive(false);
    if (GameSettings::GameSessionsAmount() == 0) ui->HideCurtains();
  }
  if (IntroBlock) Destroy(IntroBlock->GetGameObject());
  IntroBlock = nullptr;
  _introBlockN = 0;
}

void LevelController::FinishIntroAfterRestoringProgress() {
  if (UIController* ui = UIController::Instance()) {
    const GameObject* top = ui->TopCurtain();
    const GameObject* bottom = ui->BotCurtain();
    if ((top && top->ActiveSelf()) || (bottom && bottom->ActiveSelf())) ui->HideCurtains();
  }
  if (IntroBlock) Destroy(IntroBlock->GetGameObject());
  IntroBlock = nullptr;
}

}  // namespace korvath
