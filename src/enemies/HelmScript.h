#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Rigidbody2D;

/// A monster's helmet: rides on the head until a hit knocks it off, then tumbles away and is gone 3 s later.
class HelmScript final : public Component {
 public:
  void KnockOff();

 private:
  void Start() override;

  Ref<Rigidbody2D> _rigidbody;
};

}  // namespace korvath
