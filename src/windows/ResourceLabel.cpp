/*
 * Exposes the label's currency as a field for content to set.
 */
#include "windows/ResourceLabel.h"

#include "platform/content/Fields.h"

namespace korvath {

void ResourceLabel::Describe(Fields& fields) { fields("_resourceType", _resourceType); }

}  // namespace korvath
