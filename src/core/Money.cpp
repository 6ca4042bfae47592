#include "core/Money.h"

#include <fmt/format.h>

namespace korvath {

std::string Money::ToString(int32_t value, ResourceType resourceType) {
  return fmt::format("{}{}", value, GetTextIcon(resourceType));
}

std::string Money::GetTextIcon(ResourceType resourceType) {
  return fmt::format("<sprite name=\"{}\">", EnumText(resourceType));
}

}  // namespace korvath
