#pragma once
#include "core/Observable.h"
#include "core/data/GameData.h"
#include "windows/ChestSlot.h"
#include "windows/LockedChestRarity.h"

namespace korvath {

/// The locked-chest slots (the kind in each, its state as an observable, when its unlocking ends), when a chest of
/// each kind last entered a slot, and how many chests of each kind were gathered in levels.
class GameData::LockedChests {
 public:
  static LockedChestRarity GetLockedChestRarityBySlotIndex(int slotIndex);
  static void SetLockedChestRarityBySlotIndex(int slotIndex, LockedChestRarity rarity);
  /// The slot's observable state, written back on every change. Asking for a slot makes every lower slot's too.
  static Observable<ChestSlot::SlotState>& GetChestSlotState(int slotIndex);
  static DateTime GetUnlockDateTime(int slotIndex);
  static void SetUnlockDateTime(int slotIndex, DateTime dateTime);
  /// A kind that never spawned reads as having spawned `timeOffset` seconds ago.
  static DateTime GetPreviousSpawnDateTime(LockedChestRarity rarity, float timeOffset);
  static void SetPreviousSpawnDateTime(LockedChestRarity rarity, DateTime dateTime);
  static int GetGatheredLockedChestsCountByRarity(LockedChestRarity rarity);
  static void SetGatheredLockedChestsCountByRarity(LockedChestRarity rarity, int value);
};

}  // namespace korvath
