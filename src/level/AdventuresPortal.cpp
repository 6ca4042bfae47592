/*
 * Runs the portal's lock, its energy crystals and the countdown of a hero standing in it. Enabling
 * subscribes to energy changes, settles the lock and runs one update at once; later updates count
 * the lock down and lift it. The hero's entry starts a second countdown, which the updates run off
 * until `Open` shows the window, while leaving or dying cancels it. The lock and its unlock time
 * are kept in `GameData`, not in the component.
 */
#include "level/AdventuresPortal.h"

#include "arsenal/followers/FollowerType.h"
#include "core/Layers.h"
#include "core/data/GameData.h"
#include "core/data/GameDataFollowers.h"
#include "core/data/GameDataResources.h"
#include "core/settings/GameSettings.h"
#include "online/notifications/IPushNotifier.h"
#include "online/notifications/PushNotificationId.h"
#include "online/notifications/PushNotifications.h"
#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/WorldText.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Log.h"
#include "platform/text/TextFormat.h"
#include "platform/time/Time.h"
#include "platform/time/TrustedClock.h"
#include "progression/TutorialStage.h"
#include "progression/tutorial/TutorialController.h"
#include "round/CharacterController.h"
#include "round/GameController.h"
#include "ui/TeleportActivationBar.h"
#include "ui/UIController.h"
#include "ui/Window.h"

namespace korvath {

KORVATH_COMPONENT(AdventuresPortal);

namespace {
constexpr const char* kReminderKey = "Adventures portal is activated!";
}

void AdventuresPortal::Describe(Fields& fields) {
  fields("_activationTimout", _activationTimout).Above(0);
  fields("_crystalsAnimators", _crystalsAnimators);
  fields("_locked", _locked);
  fields("_unlocked", _unlocked);
  fields("_lockTimer", _lockTimer);
  fields("_timerFormat", _timerFormat).NotEmpty();
}

void AdventuresPortal::OnEnable() {
  Log::Info("游戏版本号：{}", GameData::GameVersion());
  GameData::Resources::Energy().Changed.Add(this, &AdventuresPortal::EnergyOnChanged);
  // Energy changes go unheard while the portal is disabled, so enabling it again has to redraw the
  // crystals.
  if (_started) EnergyOnChanged(GameData::Resources::Energy().Value());
  // Must come before the update: that one reads the unlock time, which may not have been set until
  // here.
  EvaluatePortalState();
  Update();
}

// The crystals' animators wake after the portal on the first enable, so they are lit from here that time.
void AdventuresPortal::Start() {
  _started = true;
  EnergyOnChanged(GameData::Resources::Energy().Value());
}

void AdventuresPortal::OnDisable() {
  GameData::Resources::Energy().Changed.Remove(this, &AdventuresPortal::EnergyOnChanged);
}

// Energy paid back at boot changes before the crystals' animators have woken; Start lights them then.
void AdventuresPortal::EnergyOnChanged(SecureInt32 energy) {
  if (!_started) return;
  // Crystal `i` is lit while `i` is below the energy: with three crystals and an energy of 2, the
  // first two are lit and the third is dark.
  for (size_t i = 0; i < _crystalsAnimators.size(); ++i)
    if (Animator* crystal = _crystalsAnimators[i].Get())
      crystal->SetBool("IsActive", static_cast<int32_t>(i) < energy.Decoded());
}

void AdventuresPortal::EvaluatePortalState() {
  if (!GameData::IsAdventuresPortalLocked()) return;
  // A default time means none has been set. The rounds and the rescue are weighed only in that
  // case; once a time is set, the clock alone opens the portal.
  if (GameData::AdventurePortalUnlockTime() == DateTime()) {
    if (GameSettings::GameSessionsAmount() >= GameSettings::AdventuresPortalRoundAvailability() ||
        GameData::Followers::GetWasFollowerSaved(FollowerType::Princess)) {
      // Unlike the timed opening in `Update`, this one leaves the energy as it is.
      GameData::SetIsAdventuresPortalLocked(false);
      PushNotifications::Instance().CancelNotification(PushNotificationId::AdventuresPortalAvailable);
      return;
    }
    // Stored once, so enabling the portal again later does not push the opening back.
    GameData::SetAdventurePortalUnlockTime(
        TrustedClock::UtcNow().AddSeconds(GameSettings::AdventuresPortalInitialDelay()));
  }
  // Worked out anew on each call so that the reminder keeps the same moment: a delay of 3600
  // seconds set 600 seconds ago gives 3000.
  const double offset = DateTime::TotalSeconds(GameData::AdventurePortalUnlockTime() - TrustedClock::UtcNow());
  PushNotifications::Instance().TryRegisterNotification(PushNotificationId::AdventuresPortalAvailable, kReminderKey,
                                                        offset);
}

void AdventuresPortal::Update() {
  GameController::UpdateEnergy();
  if (GameData::IsAdventuresPortalLocked()) {
    const double left = DateTime::TotalSeconds(GameData::AdventurePortalUnlockTime() - TrustedClock::UtcNow());
    // The fraction is cut off for display, so the timer can show all zeros for up to a second
    // before this holds.
    if (left < 0) {
      GameData::SetIsAdventuresPortalLocked(false);
      GameData::Resources::Energy().SetValue(GameSettings::MaxEnergyCount());  // a full charge as it opens
    } else if (_lockTimer) {
      // For example, 3725.8 seconds become 3725, which gives 1 hour, 2 minutes and 5 seconds.
      const auto whole = static_cast<int64_t>(left);
      const int hours = static_cast<int>(whole / 3600 % 24), minutes = static_cast<int>(whole / 60 % 60);
      _lockTimer->SetText(TextFormat::Format(_timerFormat, {hours, minutes, static_cast<int>(whole % 60)}));
    }
  }
  // The lock is read again because the branch above may just have lifted it.
  ShowLock(GameData::IsAdventuresPortalLocked());
  if (!_isActive) return;
  // A hero who dies in the portal is not sent on: his round ends as any other, and the next hero starts afresh.
  if (const CharacterController* hero = GameController::PlayerCharacter(); hero && hero->IsDead) {
    _isActive = false;
    _activationTimer = _activationTimout;
    TeleportActivationBar::Deactivation();
    return;
  }
  _activationTimer -= Time::DeltaTime();
  if (_activationTimer > 0) return;
  Open();
  // Cleared even when `Open` turns back because the game is over, so each entry makes one attempt.
  _isActive = false;
}

void AdventuresPortal::ShowLock(bool locked) {
  if (_locked) _locked->SetActive(locked);
  if (_unlocked) _unlocked->SetActive(!locked);
}

void AdventuresPortal::Open() {
  CharacterController* hero = GameController::PlayerCharacter();
  // Done before the game-over check, so a round that has ended still gives the dash back.
  if (hero && GameData::TutorialStage() == TutorialStage::AdventuresPortal) hero->SetIsDashingDisabled(false);
  if (GameController::Instance().isGameOver) return;
  TeleportActivationBar::Deactivation();
  if (UIController* ui = UIController::Instance(); ui && ui->AdventuresWindow()) ui->AdventuresWindow()->Show();
  if (TutorialController* tutorial = TutorialController::Instance()) tutorial->LaunchTutorial();
}

void AdventuresPortal::OnTriggerEnter2D(Collider2D& other) {
  // The lock is tested on entry only, so a hero already inside when it lifts starts the countdown
  // with his next entry.
  if (other.GetGameObject().Layer() != Layer::Hero || GameData::IsAdventuresPortalLocked()) return;
  // A dead hero's body sliding back along the road does not stand in the portal.
  if (const CharacterController* hero = GameController::PlayerCharacter(); hero && hero->IsDead) return;
  _isActive = true;
  // Each entry starts from the full time; seconds from an earlier, broken-off stay do not count.
  _activationTimer = _activationTimout;
  TeleportActivationBar::Activation();
  if (TutorialController* tutorial = TutorialController::Instance()) tutorial->LaunchTutorial();
  CharacterController* hero = GameController::PlayerCharacter();
  // In this tutorial stage the hero cannot dash out of the portal during the countdown; `Open` and
  // `OnTriggerExit2D` lift the ban.
  if (hero && GameData::TutorialStage() == TutorialStage::AdventuresPortal) hero->SetIsDashingDisabled(true);
}

void AdventuresPortal::OnTriggerExit2D(Collider2D& other) {
  if (other.GetGameObject().Layer() != Layer::Hero) return;
  _isActive = false;
  _activationTimer = _activationTimout;
  TeleportActivationBar::Deactivation();
  // A hero carried out before the window opened must not be left unable to dash.
  CharacterController* hero = GameController::PlayerCharacter();
  if (hero && GameData::TutorialStage() == TutorialStage::AdventuresPortal) hero->SetIsDashingDisabled(false);
}

}  // namespace korvath
