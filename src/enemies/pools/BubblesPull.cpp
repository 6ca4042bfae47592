#include "enemies/pools/BubblesPull.h"

#include "platform/content/ComponentRegistry.h"

namespace korvath {

KORVATH_COMPONENT(BubblesPull);

// A ring hands out one slot fewer than it holds, so it needs two at least.
void BubblesPull::Describe(Fields& fields) {
  ScatteredDebrisPull::Describe(fields);
  fields("_pullSize", _pullSize).AtLeast(2);
}

}  // namespace korvath
