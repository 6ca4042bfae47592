#pragma once
#include "platform/scene/Component.h"

namespace korvath {

/// The ground where a round begins: the hero standing in it ends the first launch's tutorial run, and after the
/// jump from the tower it marks the round as started.
class StartTrigger final : public Component {
 private:
  void OnTriggerStay2D(Collider2D& other) override;
};

}  // namespace korvath
