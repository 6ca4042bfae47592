#pragma once
#include "platform/scene/Component.h"

namespace korvath {

/// At the top of the slope: the hero who crosses it slides from then on, for the rest of the round.
class SlidingTrigger final : public Component {
 private:
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace korvath
