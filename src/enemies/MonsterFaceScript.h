#pragma once
#include "platform/scene/Component.h"

namespace korvath {

/// A piece of an orc's face that flies off spinning when it is made, and is gone five seconds later.
class MonsterFaceScript final : public Component {
 private:
  void Start() override;
};

}  // namespace korvath
