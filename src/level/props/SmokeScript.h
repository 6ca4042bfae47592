#pragma once
#include "platform/scene/Component.h"

namespace korvath {

/// A puff of smoke that rises, spreads and fades by its clip, and is gone two seconds after it appears.
class SmokeScript final : public Component {
 private:
  void Start() override;
};

}  // namespace korvath
