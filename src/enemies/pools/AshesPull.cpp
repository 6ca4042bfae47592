#include "enemies/pools/AshesPull.h"

#include "platform/content/ComponentRegistry.h"

namespace korvath {

KORVATH_COMPONENT(AshesPull);

// A ring hands out one slot fewer than it holds, so it needs two at least.
void AshesPull::Describe(Fields& fields) {
  ScatteredDebrisPull::Describe(fields);
  fields("_pullSize", _pullSize).AtLeast(2);
}

}  // namespace korvath
