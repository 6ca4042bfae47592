/*
 * Turns game state into delays in seconds and hands them to the device notifier created in Awake.
 * The chest, quest and king's reward paths all end in RegisterNotification, which looks the text
 * up and converts the delay into a device-clock time. Chest and quest delays are measured on the
 * trusted clock first, so only a duration crosses from one clock to the other. Awake has to run
 * before any other call, because the notifier pointer is used without a null check.
 */
#include "online/notifications/PushNotifications.h"

#include <algorithm>

#include "core/data/GameDataLockedChests.h"
#include "core/data/GameDataQuests.h"
#include "core/settings/GameSettings.h"
#include "core/texts/LocalizationText.h"
#include "online/notifications/AndroidLocalPushNotifier.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/support/Log.h"
#include "platform/time/DeviceClock.h"
#include "platform/time/TrustedClock.h"
#include "windows/ChestSlot.h"
#include "windows/LockedChestRarity.h"

namespace korvath {

KORVATH_COMPONENT(PushNotifications);

namespace {

constexpr double kLongPauseSeconds = 3600;
constexpr double kSecondKingsRewardDelay = 3600;
constexpr double kThirdKingsRewardSeconds = 86400;

}  // namespace

// The base Awake runs first, then the notifier is created and initialized, so that it is ready
// before the first registration.
void PushNotifications::Awake() {
  MonoSingleton<PushNotifications>::Awake();
  _pushNotifier = std::make_unique<AndroidLocalPushNotifier>();
  _pushNotifier->Initialize();
}

void PushNotifications::Describe(Fields& fields) {
  fields("_kingsChestSpawnIntervals", _kingsChestSpawnIntervals);
  fields("_getBackToGameNotificationDelay", _getBackToGameNotificationDelay).AtLeast(0);
  fields("_getBackToGameNotificationRepeatPeriod", _getBackToGameNotificationRepeatPeriod).AtLeast(0);
}

bool PushNotifications::AreNotificationsEnabled() const { return _pushNotifier->AreNotificationsEnabled(); }

void PushNotifications::AskForPermissions() { _pushNotifier->AskForPermissions(); }

// The single way to the notifier: the text is looked up now, in the language current at this
// moment, and the delay becomes an absolute time. A delay of 90 gives a fire time 90 seconds after
// the device clock's present reading.
void PushNotifications::RegisterNotification(PushNotificationId id, const std::string& bodyText, double secondsOffset,
                                             int64_t repeatPeriod) {
  const std::string text = LocalizationText::GetText(bodyText);
  _pushNotifier->RegisterNotification(id, text, DeviceClock::Now().AddSeconds(secondsOffset), repeatPeriod);
}

void PushNotifications::TryRegisterNotification(PushNotificationId id, const std::string& bodyText,
                                                double secondsOffset) {
  // Notifications are always enabled on this notifier, so the dialog that offers to enable them has no way to
  // appear and is not part of the game.
  if (AreNotificationsEnabled()) RegisterNotification(id, bodyText, secondsOffset, 0);
}

void PushNotifications::ScheduleNotifications(float initialInterval) {
  if (!AreNotificationsEnabled()) return;
  // Zero is a real interval, due at once; only a negative one asks for the authored interval of
  // the current chest count.
  if (initialInterval < 0)
    initialInterval = static_cast<float>(GetKingsChestSpawnInterval(GameSettings::KingChestsAmount().Value()));
  RegisterNotification(PushNotificationId::FirstKingsRewardNotification, "King has sent you a reward for your bravery",
                       initialInterval, 0);
  // The second reminder trails the first by an hour: an interval of 600 puts them 600 and 4200
  // seconds from now.
  RegisterNotification(PushNotificationId::SecondKingsRewardNotification, "Don't forget to collect your reward!",
                       initialInterval + kSecondKingsRewardDelay, 0);
  RegisterNotification(PushNotificationId::ThirdKingsRewardNotification, "King's reward still waiting for you",
                       kThirdKingsRewardSeconds, 0);
}

int PushNotifications::GetKingsChestSpawnInterval(int kingsChestsCollected) const {
  if (kingsChestsCollected <= 0) return 0;
  // Counts above 6 share the sixth entry: 9 chests are capped to 6 and read index 5, while 1 chest
  // reads index 0. A table too short for the index yields 0 instead of reading past its end.
  const size_t index = static_cast<size_t>(std::min(kingsChestsCollected, 6) - 1);
  return index < _kingsChestSpawnIntervals.size() ? _kingsChestSpawnIntervals[index] : 0;
}

void PushNotifications::TryScheduleLockedChestNotification(int chestSlotIndex) {
  const ChestSlot::SlotState state = GameData::LockedChests::GetChestSlotState(chestSlotIndex).Value();
  // Only a chest that is being unlocked has a finish time worth announcing; for another state an
  // error is logged and nothing is registered.
  if (state != ChestSlot::SlotState::UnlockInProgress) {
    Log::Error("Unexpected chest slot state: '{}'. Push won't be created.", ChestSlot::SlotStateName(state));
    return;
  }
  const std::string body =
      LockedChestRarityName(GameData::LockedChests::GetLockedChestRarityBySlotIndex(chestSlotIndex)) +
      " has been unlocked!";
  // Both times come from the trusted clock, so the difference is the true remaining wait even when
  // the device clock is set wrong.
  const double offset =
      DateTime::TotalSeconds(GameData::LockedChests::GetUnlockDateTime(chestSlotIndex) - TrustedClock::Now());
  // Slot 2 gives 5 + 2 = 7, LockedChest2Unlocked. The enum values must stay consecutive for this
  // sum to work, and the slot index must be 0 to 3.
  TryRegisterNotification(static_cast<PushNotificationId>(5 + chestSlotIndex), body, offset);
}

void PushNotifications::TryScheduleQuestNotification(int questIndex) {
  // An id of -1 marks a quest place as empty; any other id means that a quest is running there, so
  // there is no next quest to announce.
  if (GameData::Quests::GetQuestId(questIndex) != -1) {
    Log::Error("Prevented creation of a push for quest in progress!");
    return;
  }
  const std::string body = LocalizationText::GetText("You have received a new quest!");
  const double offset =
      DateTime::TotalSeconds(GameData::Quests::GetNextQuestDateTime(questIndex) - TrustedClock::Now());
  // Quest index 1 gives 20 + 1 = 21, NewQuest1Available; valid indices are 0 to 2.
  TryRegisterNotification(static_cast<PushNotificationId>(20 + questIndex), body, offset);
}

// Called with true on leaving and with false on return. Leaving only stores the time; the return
// measures the absence, and more than 3600 seconds away registers the call to come back, counted
// from the return.
void PushNotifications::OnApplicationPause(bool paused) {
  const DateTime now = DeviceClock::Now();
  if (paused) {
    _pauseTimer = now;
    return;
  }
  if (DateTime::TotalSeconds(now - _pauseTimer) > kLongPauseSeconds)
    RegisterNotification(PushNotificationId::GetBackToGameNotification,
                         "Your Princess needs you, get back to the game!", _getBackToGameNotificationDelay,
                         _getBackToGameNotificationRepeatPeriod);
}

}  // namespace korvath
