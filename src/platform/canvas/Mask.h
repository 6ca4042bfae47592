#pragma once
#include "platform/scene/Component.h"

namespace korvath {

/// Clips what lies below it to its rectangle (as an upright box: a mask is not turned), for drawing and for hits.
/// Its own graphic, if any, is drawn as usual.
class Mask final : public Component {
 public:
  void Describe(Fields& fields) override;
};

}  // namespace korvath
