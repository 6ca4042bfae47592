/*
 * Turns tutorial stages into text for logs and tells which of them leave the next tutorial open to
 * choice.
 */
#include "progression/TutorialStage.h"

#include <array>
#include <string_view>
#include <utility>

namespace korvath {

namespace {

// Pairs rather than an array indexed by stage, because `Complete` lies far outside the run 0 to
// 14. The size is written out: with fewer entries than 16 the rest would be filled with `None` and
// an empty name.
constexpr std::array<std::pair<TutorialStage, std::string_view>, 16> kNames{{
    {TutorialStage::None, "None"},
    {TutorialStage::KingsShop, "KingsShop"},
    {TutorialStage::Helmets, "Helmets"},
    {TutorialStage::Quests, "Quests"},
    {TutorialStage::QuestsInProgress, "QuestsInProgress"},
    {TutorialStage::Tower, "Tower"},
    {TutorialStage::TowerWatchNewSpell, "TowerWatchNewSpell"},
    {TutorialStage::TowerGetFreeSpell, "TowerGetFreeSpell"},
    {TutorialStage::KingsShopComplete, "KingsShopComplete"},
    {TutorialStage::LockedChestSlots, "LockedChestSlots"},
    {TutorialStage::LockedChestInProgress, "LockedChestInProgress"},
    {TutorialStage::ReviveStartScreen, "ReviveStartScreen"},
    {TutorialStage::ReviveGameOverScreen, "ReviveGameOverScreen"},
    {TutorialStage::Followers, "Followers"},
    {TutorialStage::AdventuresPortal, "AdventuresPortal"},
    {TutorialStage::Complete, "Complete"},
}};

}  // namespace

// A linear search; a stored 15 matches no entry and comes back as "15".
std::string TutorialStageName(TutorialStage stage) {
  for (const auto& [value, name] : kNames)
    if (value == stage) return std::string(name);
  return std::to_string(static_cast<int>(stage));
}

// False for every other value, numbers that name no member included.
bool IsTutorialStageIdle(TutorialStage stage) {
  return stage == TutorialStage::None || stage == TutorialStage::KingsShopComplete ||
         stage == TutorialStage::ReviveStartScreen;
}

}  // namespace korvath
