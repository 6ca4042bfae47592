/*
 * Stores the chest slots and the per-rarity chest records in PlayerPrefs under keys built from the
 * slot number or the rarity's name. Slot states are the exception to plain reads and writes: they
 * live in observables, made on demand and kept for the whole run, which save themselves when
 * changed. Only the gathered counts mark the progress as updated.
 */
#include "core/data/GameDataLockedChests.h"

#include <fmt/format.h>

#include <memory>
#include <vector>

#include "core/PlayerPrefs.h"
#include "platform/time/TrustedClock.h"

namespace korvath {
namespace {

// A slot's state observable writes every change back under its own slot's key.
class SlotStateObservable final : public Observable<ChestSlot::SlotState> {
 public:
  // The key is formatted twice because the base class is initialised before _key exists.
  explicit SlotStateObservable(int slot)
      : Observable(static_cast<ChestSlot::SlotState>(PlayerPrefs::GetInt(fmt::format("Slot{}State", slot), 0))),
        _key(fmt::format("Slot{}State", slot)) {
    // The handler is bound to this object's address, so the object must not move after
    // construction.
    Changed.Add(this, &SlotStateObservable::OnChanged);
  }

 private:
  void OnChanged(ChestSlot::SlotState state) { PlayerPrefs::SetInt(_key, static_cast<int>(state)); }
  std::string _key;
};

// Held through pointers so that growing the vector leaves the observables, and the references
// handed out to them, where they are.
std::vector<std::unique_ptr<SlotStateObservable>>& SlotStates() {
  static auto* _slotStates = new std::vector<std::unique_ptr<SlotStateObservable>>();
  return *_slotStates;
}

}  // namespace

LockedChestRarity GameData::LockedChests::GetLockedChestRarityBySlotIndex(int slotIndex) {
  // With nothing stored the slot reads as the rarity numbered 0.
  return static_cast<LockedChestRarity>(PlayerPrefs::GetInt(fmt::format("Slot{}ChestRarity", slotIndex), 0));
}
void GameData::LockedChests::SetLockedChestRarityBySlotIndex(int slotIndex, LockedChestRarity rarity) {
  PlayerPrefs::SetInt(fmt::format("Slot{}ChestRarity", slotIndex), static_cast<int>(rarity));
}

Observable<ChestSlot::SlotState>& GameData::LockedChests::GetChestSlotState(int slotIndex) {
  auto& states = SlotStates();
  // The clamp keeps a negative index from becoming a huge size that the loop below would try to
  // fill.
  const auto wanted = static_cast<size_t>(std::max(slotIndex, 0));  // slots are never negative
  // The current size is the next slot's number, which keeps position and slot equal: asking for
  // slot 2 first makes slots 0, 1 and 2.
  while (states.size() <= wanted)
    states.push_back(std::make_unique<SlotStateObservable>(static_cast<int>(states.size())));
  return *states[wanted];
}

DateTime GameData::LockedChests::GetUnlockDateTime(int slotIndex) {
  return PlayerPrefs::GetDateTime(fmt::format("Slot{}UnlockTime", slotIndex), DateTime());
}
void GameData::LockedChests::SetUnlockDateTime(int slotIndex, DateTime dateTime) {
  PlayerPrefs::SetDateTime(fmt::format("Slot{}UnlockTime", slotIndex), dateTime);
}

DateTime GameData::LockedChests::GetPreviousSpawnDateTime(LockedChestRarity rarity, float timeOffset) {
  // The default is worked out on each call and not stored, so it moves with the clock: with an
  // offset of 60, the spawn stays one minute ago until a date is set.
  return PlayerPrefs::GetDateTime(LockedChestRarityName(rarity) + "ChestSpawnDate",
                                  TrustedClock::Now().AddSeconds(-static_cast<double>(timeOffset)));
}
void GameData::LockedChests::SetPreviousSpawnDateTime(LockedChestRarity rarity, DateTime dateTime) {
  PlayerPrefs::SetDateTime(LockedChestRarityName(rarity) + "ChestSpawnDate", dateTime);
}

int GameData::LockedChests::GetGatheredLockedChestsCountByRarity(LockedChestRarity rarity) {
  return PlayerPrefs::GetInt("Gathered" + LockedChestRarityName(rarity) + "ChestsCount", 0);
}
void GameData::LockedChests::SetGatheredLockedChestsCountByRarity(LockedChestRarity rarity, int value) {
  PlayerPrefs::SetInt("Gathered" + LockedChestRarityName(rarity) + "ChestsCount", value);
  MarkProgressUpdated();
}

}  // namespace korvath
