/*
 * Registers the marker component, which adds no behaviour of its own.
 */
#include "level/trees/Tree.h"

#include "platform/content/ComponentRegistry.h"

namespace korvath {

KORVATH_COMPONENT(Tree);

}  // namespace korvath
