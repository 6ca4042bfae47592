#pragma once
#include "platform/scene/Component.h"

namespace korvath {

/// A stretch where the camera keeps further ahead of the hero: entering it widens the follow distance by half,
/// leaving it narrows the distance back.
class ForVisibleTrigger final : public Component {
 private:
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;
};

}  // namespace korvath
