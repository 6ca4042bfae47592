/*
 * Maps each notification identifier to readable text through one exhaustive switch, with a numeric
 * fallback for a value outside the enum. The names are literals, so they have to be kept in step
 * with the enum by hand.
 */
#include "online/notifications/PushNotificationId.h"

namespace korvath {

std::string PushNotificationIdName(PushNotificationId id) {
  using enum PushNotificationId;
  // There is no default branch, so a compiler that warns about unhandled enum members can point
  // out a new one that has no name here.
  switch (id) {
    case FirstKingsRewardNotification: return "FirstKingsRewardNotification";
    case SecondKingsRewardNotification: return "SecondKingsRewardNotification";
    case ThirdKingsRewardNotification: return "ThirdKingsRewardNotification";
    case PrincessStolenNotification: return "PrincessStolenNotification";
    case GetBackToGameNotification: return "GetBackToGameNotification";
    case LockedChest0Unlocked: return "LockedChest0Unlocked";
    case LockedChest1Unlocked: return "LockedChest1Unlocked";
    case LockedChest2Unlocked: return "LockedChest2Unlocked";
    case LockedChest3Unlocked: return "LockedChest3Unlocked";
    case NewQuest0Available: return "NewQuest0Available";
    case NewQuest1Available: return "NewQuest1Available";
    case NewQuest2Available: return "NewQuest2Available";
    case EnergyRestoredCompletely: return "EnergyRestoredCompletely";
    case AdventuresPortalAvailable: return "AdventuresPortalAvailable";
    case DummyPushNotificationId: return "DummyPushNotificationId";
  }
  // Reached by a cast integer that matches no member: 9 comes out as "9".
  return std::to_string(static_cast<int>(id));
}

}  // namespace korvath
