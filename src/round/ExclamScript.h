#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class CharacterController;

/// The exclamation marker over the waiting hero: follows its hero and is gone five seconds after it was made.
class ExclamScript final : public Component {
 public:
  /// Set by whoever makes the marker.
  Ref<CharacterController> parent;

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;

  Ref<Transform> _transform;
};

}  // namespace korvath
