#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class CharacterController;
class NestboxBird;

/// A chick bursts out of the hero's helmet whenever he is bumped back, flutters off and flies home.
class NestboxEffect final : public Component {
 public:
  void OnCharacterBumped(CharacterController& hero);

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnDestroy() override;

  Ref<CharacterController> _characterController;
  Ref<NestboxBird> _nestboxBird;
};

}  // namespace korvath
