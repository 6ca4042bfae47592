#pragma once
#include <cstdint>
#include <vector>

#include "platform/content/TextKey.h"
#include "progression/objectives/ObjectiveType.h"

namespace korvath {

class Fields;

/// Something countable in a round, as designers write it: the text that names it, its kind and the kind's whole
/// number parameters (see `ObjectiveHandlersFactory` for what each kind takes).
class ObjectiveData {
 public:
  ObjectiveData() = default;
  ObjectiveData(TextKey title, korvath::ObjectiveType type, std::vector<int32_t> parameters)
      : _title(std::move(title)), _objectiveType(type), _params(std::move(parameters)) {}
  virtual ~ObjectiveData() = default;

  const TextKey& Title() const { return _title; }
  korvath::ObjectiveType ObjectiveType() const { return _objectiveType; }
  const std::vector<int32_t>& Parameters() const { return _params; }

  virtual void Describe(Fields& fields);

 private:
  TextKey _title;
  korvath::ObjectiveType _objectiveType = korvath::ObjectiveType::CompleteCombo;
  std::vector<int32_t> _params;
};

}  // namespace korvath
