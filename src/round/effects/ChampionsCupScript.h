#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class CharacterController;

/// The champion's cup: it shines on his helmet and goes with him.
class ChampionsCupScript final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void FixedUpdate() override;

  Ref<CharacterController> Player;
};

}  // namespace korvath
