#pragma once
#include <string>

namespace korvath {

/// The fixed identifiers of the local notifications; the value is the notification's id on the device, so
/// registering an id again replaces the earlier notification of that id.
enum class PushNotificationId : int {
  FirstKingsRewardNotification = 0,
  SecondKingsRewardNotification = 1,
  ThirdKingsRewardNotification = 2,
  PrincessStolenNotification = 3,
  GetBackToGameNotification = 4,
  LockedChest0Unlocked = 5,  // 5 + slot index
  LockedChest1Unlocked = 6,
  LockedChest2Unlocked = 7,
  LockedChest3Unlocked = 8,
  NewQuest0Available = 20,  // 20 + quest index
  NewQuest1Available = 21,
  NewQuest2Available = 22,
  EnergyRestoredCompletely = 30,
  AdventuresPortalAvailable = 31,
  DummyPushNotificationId = 32,
};

/// The member's name, or the number for a value that names no member.
std::string PushNotificationIdName(PushNotificationId id);

}  // namespace korvath
