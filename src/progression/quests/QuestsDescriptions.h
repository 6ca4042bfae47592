#pragma once
#include <vector>

#include "core/SingletonResourcesAsset.h"
#include "progression/quests/QuestData.h"

namespace korvath {

/// The designer table of daily quests (content/tables/QuestsDescriptions.xml). A quest's id is its position in
/// the list; the quests tutorial hands out a quest of its own under the id 10000.
class QuestsDescriptions final : public SingletonResourcesAsset<QuestsDescriptions> {
 public:
  static constexpr int _tutorialQuestId = 10000;

  /// The quest of that id; null, with an error line, for an id that is neither listed nor the tutorial's.
  const QuestData* operator[](int questId) const;
  const std::vector<QuestData>& Data() const { return _data; }

  static int GetTutorialQuestId() { return _tutorialQuestId; }
  /// A quest for an empty slot, or -1 (see `QuestsManager`): drawn uniformly among the listed quests that the
  /// Summerland best score allows and that were not handed out lately.
  static int GetRandomQuestId();

  void Describe(Fields& fields) override;

 private:
  std::vector<QuestData> _data;
  QuestData _tutorialQuestDescription;
};

}  // namespace korvath
