#pragma once
#include <string>

namespace korvath {

/// How far the meta-game tutorial has gone, stored as one integer.
///
/// Any stored integer is kept as it is, also one that names no member: a launch of the tutorial does nothing
/// for 15 and above. `KingsShopComplete` and `ReviveStartScreen` are treated like `None` by a launch.
enum class TutorialStage : int {
  None = 0,
  KingsShop = 1,
  Helmets = 2,
  Quests = 3,
  QuestsInProgress = 4,
  Tower = 5,
  TowerWatchNewSpell = 6,
  TowerGetFreeSpell = 7,
  KingsShopComplete = 8,
  LockedChestSlots = 9,
  LockedChestInProgress = 10,
  ReviveStartScreen = 11,
  ReviveGameOverScreen = 12,
  Followers = 13,
  AdventuresPortal = 14,
  Complete = 632451,
};

/// The member's name, or the number for a value that names no member (for log lines).
std::string TutorialStageName(TutorialStage stage);
/// Whether a launch may choose the next tutorial from this stage: `None` and the two stages treated like it.
bool IsTutorialStageIdle(TutorialStage stage);

}  // namespace korvath
