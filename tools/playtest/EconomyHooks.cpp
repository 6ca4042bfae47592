// The playtest's view of the economy between rounds: the locked-chest slots, the chest windows and the chests'
// notices, a command that hands the slot row a chest as the hero's pickup on the road does, and one that sets a
// balance of the wallet; what the reward windows show beside what the wallet gained since a mark.
#include <string>

#include "PlaytestHooks.h"
#include "Script.h"
#include "core/data/GameDataLockedChests.h"
#include "core/data/GameDataResources.h"
#include "desktop/NotificationsStandIn.h"
#include "level/LockedChestLight.h"
#include "platform/scene/GameObject.h"
#include "progression/packs/PremiumPackManager.h"
#include "windows/ChestPanel.h"
#include "windows/LockedChestRarity.h"
#include "windows/TextResourceLabel.h"
#include "windows/packs/PremiumPack.h"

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
    auto* balance = name == "coins"      ? &Resources::Coins()
                    : name == "crowns"   ? &Resources::Crowns()
                    : name == "stars"    ? &Resources::Stars()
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

struct Wallet3 {
  int coins = 0, crowns = 0, stars = 0;
};

Wallet3 Balances() {
  using Resources = GameData::Resources;
  return {static_cast<int32_t>(Resources::Coins()), static_cast<int32_t>(Resources::Crowns()),
          static_cast<int32_t>(Resources::Stars())};
}

Wallet3& Mark() {
  static Wallet3 mark;
  return mark;
}

// What the offer-pack cards on screen show, added up by currency.
Wallet3 PacksShown() {
  Wallet3 shown;
  for (const PremiumPack* card : GameObject::FindObjectsOfType<PremiumPack>()) {
    if (!card->GetGameObject().ActiveInHierarchy() || !card->Description()) continue;
    for (const RewardInformation& reward : card->Description()->Resources()) {
      switch (reward.GetResourceType()) {
        case ResourceType::Coins: shown.coins += reward.ResourceAmount(); break;
        case ResourceType::Crowns: shown.crowns += reward.ResourceAmount(); break;
        case ResourceType::Stars: shown.stars += reward.ResourceAmount(); break;
        case ResourceType::Trophies: break;
      }
    }
  }
  return shown;
}

Wallet3& PacksMarked() {
  static Wallet3 marked;
  return marked;
}

// `markwallet`: remembers the balances, for `walletGain` and `gainShown`, and what the pack cards show.
bool MarkWallet(const ScriptLine& /*line*/, std::string& /*failure*/) {
  Mark() = Balances();
  PacksMarked() = PacksShown();
  return true;
}

// The offer packs on offer, by id, in their order; read off the scheduler without making one.
std::string OfferedPacks() {
  std::string ids;
  for (const PremiumPackManager* manager : GameObject::FindObjectsOfType<PremiumPackManager>())
    for (const PremiumPackDescription* pack : manager->AvailablePackDescriptions())
      ids += (ids.empty() ? "" : ",") + pack->ProductId();
  return ids.empty() ? "-" : ids;
}

std::string Text(const Wallet3& wallet) {
  return "coins:" + std::to_string(wallet.coins) + " crowns:" + std::to_string(wallet.crowns) +
         " stars:" + std::to_string(wallet.stars);
}

// What the reward windows on screen show, added up by currency.
Wallet3 Shown() {
  Wallet3 shown;
  for (const char* window : {"/Windows/AdReward", "/Windows/KingsChest"}) {
    const GameObject* root = GameObject::Find(window);
    if (!root) continue;
    for (const TextResourceLabel* label : root->GetComponentsInChildren<TextResourceLabel>()) {
      if (!label->GetGameObject().ActiveInHierarchy()) continue;
      switch (label->ResourceType()) {
        case ResourceType::Coins: shown.coins += label->Value(); break;
        case ResourceType::Crowns: shown.crowns += label->Value(); break;
        case ResourceType::Stars: shown.stars += label->Value(); break;
        case ResourceType::Trophies: break;
      }
    }
  }
  return shown;
}

bool Shown(const char* path) {
  const GameObject* object = GameObject::Find(path);
  return object && object->ActiveInHierarchy();
}

[[maybe_unused]] const bool registered = [] {
  PlaytestHooks::AddCommand("chest", &Chest);
  PlaytestHooks::AddCommand("wallet", &Wallet);
  PlaytestHooks::AddCommand("markwallet", &MarkWallet);
  PlaytestHooks::AddStatePrinter([](PlaytestHooks::StateLines& lines) {
    std::string slots;
    if (const ChestPanel* panel = ChestPanel::Instance())
      for (const Ref<ChestSlot>& slot : panel->Slots()) {
        if (!slots.empty()) slots += ',';
        slots += slot ? std::to_string(static_cast<int>(slot->State().Value())) : "-";
      }
    lines.emplace_back("slots", slots.empty() ? "-" : slots);
    // Which slots show their title label (1) and which do not (0).
    std::string titles;
    if (const ChestPanel* panel = ChestPanel::Instance())
      for (const Ref<ChestSlot>& slot : panel->Slots()) {
        if (!titles.empty()) titles += ',';
        const Transform* title = slot ? slot->GetTransform().Find("Title") : nullptr;
        titles += title && title->GetGameObject().ActiveInHierarchy() ? "1" : "0";
      }
    lines.emplace_back("slotTitles", titles.empty() ? "-" : titles);
    lines.emplace_back("chestAccepted", LastAnswer());
    lines.emplace_back("chestWindow", Shown("/Windows/ChestWindow") ? "1" : "0");
    lines.emplace_back("parallelWindow", Shown("/Windows/ParallelUnlock") ? "1" : "0");
    lines.emplace_back("chestPrice", Shown("/Windows/ChestWindow/Panel/Price") ? "1" : "0");
    ChestNotices(lines);
    const Wallet3 now = Balances();
    const Wallet3 gain{now.coins - Mark().coins, now.crowns - Mark().crowns, now.stars - Mark().stars};
    lines.emplace_back("walletGain", Text(gain));
    lines.emplace_back("rewardsShown", Text(Shown()));
    // Everything the reward windows show has been paid, and nothing besides.
    lines.emplace_back("gainShown", Text(gain) == Text(Shown()) && Text(gain) != Text(Wallet3{}) ? "1" : "0");
    lines.emplace_back("packs", OfferedPacks());
    lines.emplace_back("chestLights", std::to_string(GameObject::FindObjectsOfType<LockedChestLight>().size()));
    lines.emplace_back("packMarked", Text(PacksMarked()));
    // What the pack cards showed when the wallet was marked has been paid, and nothing besides.
    lines.emplace_back("packGainShown", Text(gain) == Text(PacksMarked()) && Text(gain) != Text(Wallet3{}) ? "1" : "0");
    for (const char* window : {"TempOffer", "SummerPack", "WinterPack"})
      lines.emplace_back(std::string("window") + window,
                         Shown((std::string("/Windows/") + window).c_str()) ? "1" : "0");
  });
  return true;
}();

}  // namespace
}  // namespace korvath
