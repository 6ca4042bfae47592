#pragma once
#include <vector>

#include "core/data/GameData.h"

namespace korvath {

/// The daily-quest slots, when an empty slot gets its next quest, the quest ids drawn recently (which the next
/// draw avoids) and each quest's progress counter.
class GameData::Quests {
 public:
  /// Stores a slot's quest (-1 empties it) and adds the id to the recently drawn ones.
  static void SetQuestId(int index, int value);
  static int GetQuestId(int index);
  static void SetNextQuestDateTime(int index, DateTime value);
  /// An hour ago when nothing is stored, taken at the first read and kept for this run.
  static DateTime GetNextQuestDateTime(int index);

  /// The recently drawn ids, in drawing order, read afresh.
  static std::vector<int> UnavailableIds();
  /// Keeps only the drawn ids that one of the first `slotCount` slots still holds (the quest manager passes its
  /// slot count), packed from the first entry in their old order; every other entry is deleted.
  static void ClearUnavailableQuestIds(int slotCount);
  /// A slot got a new quest since the quests window was last shown.
  static bool HasUnreviewedQuests();
  static void SetHasUnreviewedQuests(bool value);

  static void SetModelProgressCounter(int questId, int value);
  static int GetModelProgressCounter(int questId);
  static void DeleteModelProgressCounter(int questId);

 private:
  static void AddUnavailableQuestId(int id);
};

}  // namespace korvath
