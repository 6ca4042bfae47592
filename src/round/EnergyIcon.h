#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Animator;

/// One cell of the dash-energy bar: plays "Charged", "Wasted" or "Unavailable".
class EnergyIcon final : public Component {
 public:
  void Charged();
  void Wasted();
  void Unavailable();

 private:
  void Awake() override;
  void Play(const char* state);

  Ref<Animator> _animator;
};

}  // namespace korvath
