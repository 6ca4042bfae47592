/*
 * Registers the yellow cube ring, whose behaviour comes from `ScatteredDebrisPull`.
 */
#include "enemies/pools/YellowCubePull.h"

#include "platform/content/ComponentRegistry.h"

namespace korvath {

KORVATH_COMPONENT(YellowCubePull);

}  // namespace korvath
