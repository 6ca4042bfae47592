/*
 * Decides from a member's marks whether it takes part for an address; unmarked members never do.
 */
#include "channel/JSONFields.h"

namespace korvath {

bool JSONFields::IsJSONField(const Marks& attributes, std::string_view url) {
  if (attributes.empty()) return false;
  if (url.empty()) return true;
  for (const JSONField& mark : attributes)
    if (mark.HasURL(url)) return true;
  return false;
}

}  // namespace korvath
