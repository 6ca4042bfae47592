#pragma once
#include <cstdint>

#include "progression/objectives/ObjectiveData.h"

namespace korvath {

/// A daily quest as designers write it: an objective, how many times it must be achieved, and the Summerland best
/// score above which it is offered.
class QuestData : public ObjectiveData {
 public:
  QuestData() = default;
  QuestData(ObjectiveData objective, int32_t requiredHighscore, int32_t counter)
      : ObjectiveData(std::move(objective)), _requiredHighscore(requiredHighscore), _counter(counter) {}

  /// Offered only while the Summerland best score is strictly above this.
  int32_t RequiredHighscore() const { return _requiredHighscore; }
  /// Achievements that complete the quest.
  int32_t RequiredCounterValue() const { return _counter; }

  void Describe(Fields& fields) override;

 private:
  int32_t _requiredHighscore = 0;
  int32_t _counter = 1;
};

}  // namespace korvath
