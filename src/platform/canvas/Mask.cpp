/*
 * Registers the mask component, which has no fields to describe.
 */
#include "platform/canvas/Mask.h"

#include "platform/content/ComponentRegistry.h"

namespace korvath {

KORVATH_COMPONENT(Mask);

void Mask::Describe(Fields&) {}

}  // namespace korvath
