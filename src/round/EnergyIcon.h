#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Animator;

/// One cell of the dash-energy bar: its animator shows it charged, wasted or unavailable.
class EnergyIcon final : public Component {
 public:
  void Charged();
  void Wasted();
  void Unavailable();

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void Play(const char* state);

  Ref<Animator> _animator;
};

}  // namespace korvath
