/*
 * Keeps the daily-quest slots, their next dates and the progress counters in Storage, and the list
 * of drawn ids in PlayerPrefs as a count plus numbered entries. Setting a slot's quest also
 * appends its id to that list, which grows until ClearUnavailableQuestIds trims it to the ids
 * still in slots. Only the next dates are cached in memory, one optional per slot.
 */
#include "core/data/GameDataQuests.h"

#include <fmt/format.h>

#include <optional>

#include "core/PlayerPrefs.h"
#include "core/data/GameDataStorage.h"
#include "platform/time/TrustedClock.h"

namespace korvath {
namespace {

constexpr std::string_view kCountKey = "UnavailableQuestIdsCount";

std::string EntryKey(int n) { return fmt::format("UnavailableQuestIds{}", n); }
std::string CounterKey(int questId) { return fmt::format("DailyQuestProgressCounter{}", questId); }
std::string DateKey(int index) { return fmt::format("NextDailyQuest{}AvailabilityDate", index); }

std::vector<std::optional<DateTime>>& NextQuestDates() {
  static auto* _nextQuestsDateTime = new std::vector<std::optional<DateTime>>();
  return *_nextQuestsDateTime;
}

std::optional<DateTime>& DateEntry(int index) {
  auto& dates = NextQuestDates();
  // Index 2 on an empty vector makes three entries, the new ones empty and so not yet loaded.
  // Growing may move the entries, so do not keep a returned reference across another call. The
  // index must not be negative.
  if (dates.size() <= static_cast<size_t>(index)) dates.resize(static_cast<size_t>(index) + 1);
  return dates[static_cast<size_t>(index)];
}

}  // namespace

void GameData::Quests::SetQuestId(int index, int value) {
  Storage::Set(fmt::format("DailyQuest{}Id", index), static_cast<int32_t>(value));
  AddUnavailableQuestId(value);
}

int GameData::Quests::GetQuestId(int index) { return Storage::GetInt(fmt::format("DailyQuest{}Id", index), -1); }

void GameData::Quests::SetNextQuestDateTime(int index, DateTime value) {
  Storage::Set(DateKey(index), value);
  DateEntry(index) = value;
}

DateTime GameData::Quests::GetNextQuestDateTime(int index) {
  std::optional<DateTime>& entry = DateEntry(index);
  // An hour in the past means that a slot with no stored date is already due.
  if (!entry) entry = Storage::GetDateTime(DateKey(index), TrustedClock::Now().AddHours(-1));
  return *entry;
}

void GameData::Quests::AddUnavailableQuestId(int id) {
  // -1 marks an emptied slot and is no quest, so it does not enter the list.
  if (id == -1) return;
  const int count = PlayerPrefs::GetInt(kCountKey, 0);
  // The count is also the next free entry: with 3 ids stored, the new one goes to entry 3 and the
  // count becomes 4. Duplicates are not filtered.
  PlayerPrefs::SetInt(EntryKey(count), id);
  PlayerPrefs::SetInt(kCountKey, count + 1);
}

std::vector<int> GameData::Quests::UnavailableIds() {
  std::vector<int> ids;
  const int count = PlayerPrefs::GetInt(kCountKey, 0);
  for (int n = 0; n < count; ++n)
    if (const int id = PlayerPrefs::GetInt(EntryKey(n), -1); id != -1) ids.push_back(id);
  return ids;
}

void GameData::Quests::ClearUnavailableQuestIds(int slotCount) {
  const int count = PlayerPrefs::GetInt(kCountKey, 0);
  int kept = 0;
  for (int n = 0; n < count; ++n) {
    const int id = PlayerPrefs::GetInt(EntryKey(n), 0);
    // Deleted before a possible rewrite, because the kept position may be this same entry. It
    // never runs ahead of n, so unread entries are not overwritten. With 7, 4, 9 stored and slots
    // holding 4 and 9, 4 moves to entry 0, 9 to entry 1, and the count becomes 2.
    PlayerPrefs::DeleteKey(EntryKey(n));
    for (int slot = 0; slot < slotCount; ++slot) {
      if (GetQuestId(slot) != id) continue;
      PlayerPrefs::SetInt(EntryKey(kept++), id);
      // One match is enough; without the break, an id held by two slots would be written twice.
      break;
    }
  }
  PlayerPrefs::SetInt(kCountKey, kept);
}

bool GameData::Quests::HasUnreviewedQuests() { return Storage::GetBoolean("DailyQuestsHasUnreviewedQuests", false); }
void GameData::Quests::SetHasUnreviewedQuests(bool value) { Storage::Set("DailyQuestsHasUnreviewedQuests", value); }

void GameData::Quests::SetModelProgressCounter(int questId, int value) {
  Storage::Set(CounterKey(questId), static_cast<int32_t>(value));
}
int GameData::Quests::GetModelProgressCounter(int questId) { return Storage::GetInt(CounterKey(questId), 0); }
void GameData::Quests::DeleteModelProgressCounter(int questId) { Storage::DeleteKey(CounterKey(questId)); }

}  // namespace korvath
