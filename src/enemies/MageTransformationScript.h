#pragma once
#include "platform/scene/Component.h"

namespace korvath {

/// The sheep spell: every monster a sheep touches turns into a sheep too, and carries the spell on.
class MageTransformationScript final : public Component {
 private:
  void OnCollisionEnter2D(const Collision2D& collision) override;
};

}  // namespace korvath
