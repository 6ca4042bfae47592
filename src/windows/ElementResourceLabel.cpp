/*
 * Shows a number as active copies of a template under this object, and reads the number back by
 * counting the active ones.
 */
#include "windows/ElementResourceLabel.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(ElementResourceLabel);

void ElementResourceLabel::Describe(Fields& fields) {
  ResourceLabel::Describe(fields);
  fields("_elementTemplate", _elementTemplate);
}

int ElementResourceLabel::Value() const {
  int shown = 0;
  for (const Ref<GameObject>& element : _instansiatedObjects)
    if (element && element->ActiveSelf()) ++shown;
  return shown;
}

void ElementResourceLabel::SetValue(int value) {
  if (!_elementTemplate) return;
  // From 3 copies, a value of 5 makes two more; a later 2 keeps all five with indices 0 and 1
  // active. The cast to int lets a negative value hide them all.
  while (static_cast<int>(_instansiatedObjects.size()) < value)
    _instansiatedObjects.emplace_back(&Instantiate(*_elementTemplate, std::nullopt, &GetTransform(), false));
  for (size_t i = 0; i < _instansiatedObjects.size(); ++i)
    if (_instansiatedObjects[i]) _instansiatedObjects[i]->SetActive(static_cast<int>(i) < value);
}

}  // namespace korvath
