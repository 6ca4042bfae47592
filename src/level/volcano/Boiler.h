#pragma once
#include <array>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class LavaDrop;

/// A lava spout in the cave's roof: it pours bursts of `_dropsToWindow` + 1 drops, `_dropDelay` apart, with a
/// pause of `_windowTimeout` between bursts, and recycles at most ten drop objects.
class Boiler final : public Component {
 public:
  static constexpr int DropSlots = 10;

  /// Releases the next drop: the one in its slot again, or a new one the first time round.
  void Drop();

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;

  Ref<LavaDrop> _lavaDropPref;
  std::array<Ref<LavaDrop>, DropSlots> _lavaDrops;
  int _dropsToWindow = 2;
  float _dropDelay = 0.4f;
  float _windowTimeout = 2;
  float _dropTimer = 0;
  float _nextDropTimeout = 0;
  int _dropCounter = 0;
  int _dropNum = 0;
};

}  // namespace korvath
