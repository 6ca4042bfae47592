#pragma once
#include "platform/scene/Component.h"

namespace korvath {

/// A one-off effect (a portal's flash): each time it is switched on it stays for `ActiveTimer` seconds of game
/// time, then switches its own object off again.
class TeleportEffectScript final : public Component {
 public:
  float ActiveTimer = 1;

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void Update() override;

  float _curActiveTimer = 0;
};

}  // namespace korvath
