/*
 * Adds a quest's two fields to those of its objective; the required count must exceed 0.
 */
#include "progression/quests/QuestData.h"

#include "platform/content/Fields.h"

namespace korvath {

void QuestData::Describe(Fields& fields) {
  ObjectiveData::Describe(fields);
  fields("_requiredHighscore", _requiredHighscore);
  fields("_counter", _counter).Above(0);
}

}  // namespace korvath
