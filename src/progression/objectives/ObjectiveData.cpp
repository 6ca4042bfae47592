/*
 * Binds the three members to the field names they go by in content data.
 */
#include "progression/objectives/ObjectiveData.h"

#include "platform/content/Fields.h"

namespace korvath {

void ObjectiveData::Describe(Fields& fields) {
  fields("_title", _title);
  fields("_objectiveType", _objectiveType);
  fields("_params", _params);
}

}  // namespace korvath
