// The playtest's view of the economy between rounds: the locked-chest slots, the chest windows and the chests'
// notices, a command that hands the slot row a chest as the hero's pickup on the road does, and one that sets a
// balance of the wallet.
#include <string>

#include "PlaytestHooks.h"
#include "Script.h"
#include "core/data/GameDataLockedChests.h"
#include "core/data/GameDataResources.h"
#include "desktop/NotificationsStandIn.h"
#include "platform/scene/GameObject.h"
#include "windows/ChestPanel.h"
#include "windows/LockedChestRarity.h"

namespace korvath {
namespace {

std::string& LastAnswer() {
  static std::string answer = "-";
  return answer;
}

bool FindRarity(const std::string& name, LockedChestRarity& rarity) {
  for (LockedChestRarity kind : kLockedChestRarities)
    if (LockedChestRarityName(kind) == name) {
      rarity = kind;
      return true;
    }
  return false;
}

// `chest KIND`: the hero picks up a locked chest of that kind (Common, Rare, ...).
bool Chest(const ScriptLine& line, std::string& failure) {
  LockedChestRarity rarity{};
  if (line.words.size() != 2 || !FindRarity(line.words[1], rarity)) {
    failure = "chest takes a kind of locked chest";
    return false;
  }
  ChestPanel* panel = ChestPanel::Instance();
  if (!panel) {
    failure = "no chest slots in the scene";
    return false;
  }
  panel->SetNewChest(rarity, [rarity](bool accepted) {
    LastAnswer() = accepted ? "1" : "0";
    if (accepted)
      GameData::LockedChests::SetGatheredLockedChestsCountByRarity(
          rarity, GameData::LockedChests::GetGatheredLockedChestsCountByRarity(rarity) + 1);
  });
  return true;
}

// `wallet RESOURCE AMOUNT`: the stored balance of coins, crowns, stars or trophies becomes AMOUNT.
bool Wallet(const ScriptLine& line, std::string& failure) {
  using Resources = GameData::Resources;
  if (line.words.size() == 3) {
    const std::string& name = line.words[1];
    auto* balance = name == "coins"    ? &Resources::Coins()
                    : name == "crowns" ? &Resources::Crowns()
                    : name == "stars"  ? &Resources::Stars()
                    : name == "trophies" ? &Resources::Trophies()
                                         : nullptr;
    try {
      if (balance) {
        balance->SetValue(std::stoi(line.words[2]));
        return true;
      }
    } catch (const std::exception&) {
    }
  }
  failure = "wallet takes coins, crowns, stars or trophies and a whole number";
  return false;
}

// The ids of the chest slots' notices (5 to 8) that are scheduled, and how many notices of chests were shown.
void ChestNotices(PlaytestHooks::StateLines& lines) {
  std::string scheduled;
  for (const auto& [id, notice] : NotificationsStandIn::Scheduled())
    if (id >= 5 && id <= 8) scheduled += (scheduled.empty() ? "" : ",") + std::to_string(id);
  int shown = 0;
  for (const NotificationsStandIn::Notification& notice : NotificationsStandIn::Shown())
    if (notice.text.find("unlocked") != std::string::npos) ++shown;
  lines.emplace_back("chestNotices", scheduled.empty() ? "-" : scheduled);
  lines.emplace_back("chestNoticesShown", std::to_string(shown));
}

bool Shown(const char* path) {
  const GameObject* object = GameObject::Find(path);
  return object && object->ActiveInHierarchy();
}

[[maybe_unused]] const bool registered = [] {
  PlaytestHooks::AddCommand("chest", &Chest);
  PlaytestHooks::AddCommand("wallet", &Wallet);
  PlaytestHooks::AddStatePrinter([](PlaytestHooks::StateLines& lines) {
    std::string slots;
    if (const ChestPanel* panel = ChestPanel::Instance())
      for (const Ref<ChestSlot>& slot : panel->Slots()) {
        if (!slots.empty()) slots += ',';
        slots += slot ? std::to_string(static_cast<int>(slot->State().Value())) : "-";
      }
    lines.emplace_back("slots", slots.empty() ? "-" : slots);
    lines.emplace_back("chestAccepted", LastAnswer());
    lines.emplace_back("chestWindow", Shown("/Windows/ChestWindow") ? "1" : "0");
    lines.emplace_back("parallelWindow", Shown("/Windows/ParallelUnlock") ? "1" : "0");
    ChestNotices(lines);
  });
  return true;
}();

}  // namespace
}  // namespace korvath
