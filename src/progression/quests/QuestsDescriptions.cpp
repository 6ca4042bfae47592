/*
 * Looks up quests by id and draws a random one for an empty slot. A draw filters the list by best
 * score and by the ids recently handed out, and the caller stores the result.
 */
#include "progression/quests/QuestsDescriptions.h"

#include <algorithm>

#include "core/data/GameData.h"
#include "core/data/GameDataQuests.h"
#include "level/WorldName.h"
#include "platform/content/Fields.h"
#include "platform/content/Tables.h"
#include "platform/support/Log.h"
#include "platform/support/Random.h"
#include "progression/quests/QuestsManager.h"

namespace korvath {

KORVATH_TABLE(QuestsDescriptions);

const QuestData* QuestsDescriptions::operator[](int questId) const {
  // A listed position wins over the tutorial id, so the list must stay at or below 10000 entries
  // for the tutorial quest to be reachable.
  if (questId >= 0 && static_cast<size_t>(questId) < _data.size()) return &_data[static_cast<size_t>(questId)];
  if (questId == _tutorialQuestId) return &_tutorialQuestDescription;
  Log::Error("Unexpected questId: {0}", questId);
  return nullptr;
}

int QuestsDescriptions::GetRandomQuestId() {
  const QuestsDescriptions* table = Instance();
  if (!table) return -1;
  const int highscore = GameData::GetWorldHighscore(WorldName::Summerland);
  // If the first pass finds no candidate, the record of used ids is cleared and the second pass
  // tries again. When that fails too, no quest is allowed by the score or still unused, and the
  // result is -1.
  for (int pass = 0; pass < 2; ++pass) {
    const std::vector<int> used = GameData::Quests::UnavailableIds();
    std::vector<int> candidates;
    for (size_t i = 0; i < table->_data.size(); ++i) {
      const int id = static_cast<int>(i);
      // Strict: a best score of 100 admits a requirement of 99 but not of 100.
      if (table->_data[i].RequiredHighscore() < highscore && std::find(used.begin(), used.end(), id) == used.end())
        candidates.push_back(id);
    }
    if (!candidates.empty())
      return candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
    GameData::Quests::ClearUnavailableQuestIds(QuestsManager::MaxQuestsCount());
  }
  Log::Error("Unable to provide a valid random QuestId!");
  return -1;
}

void QuestsDescriptions::Describe(Fields& fields) {
  fields("_data", _data).NotEmpty();
  fields("_tutorialQuestDescription", _tutorialQuestDescription);
}

}  // namespace korvath
