// The level's side of the intro fly-by: the block the camera flies to before a round (a new tower level's
// island, or the block where a follower waits), and what ends the intro.
#include <fmt/format.h>

#include "core/PlayerPrefs.h"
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

// The stored form of the next intro's time: "MM/dd/yyyy HH:mm:ss", local, whatever the locale.
std::string IntroTimeText(const DateTime& at) {
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", at.Month(), at.Day(), at.Year(), at.Hour(), at.Minute(),
                     at.Second());
}
}  // namespace

void LevelController::ShowIntroBlock(int introBlockNum) {
  _introBlockN = introBlockNum;
  if (introBlockNum == 0) {
    // TODO(followers): the intro block of the first follower that is not available, else the princess's.
    Log::Error("Unable to get intro block!");
    return;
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
  if (_introBlockN == 0)
    PlayerPrefs::SetString("NextIntroTime", IntroTimeText(DeviceClock::Now().AddSeconds(kFollowerIntroPeriod)));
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
