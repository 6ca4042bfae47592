/*
 * Builds label text by writing the amount directly before an inline sprite tag, whose sprite name
 * is the currency's enumeration name.
 */
#include "core/Money.h"

#include <fmt/format.h>

#include "platform/content/Fields.h"

namespace korvath {

std::string Money::ToString(int32_t value, ResourceType resourceType) {
  return fmt::format("{}{}", value, GetTextIcon(resourceType));
}

std::string Money::GetTextIcon(ResourceType resourceType) {
  return fmt::format("<sprite name=\"{}\">", EnumText(resourceType));
}

void Money::Describe(Fields& fields) {
  fields("_resourceType", _resourceType);
  fields("_value", _value);
}

}  // namespace korvath
