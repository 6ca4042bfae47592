#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Animator;

/// A saw that rises out of the road and sinks back into it, pausing at the top and at the bottom.
class SawController final : public Component {
 public:
  void GoUp();
  void GoDown();

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Play(const char* state);

  Ref<Animator> _animator;
  float _pauseBot = 1;
  float _pauseTop = 1;
  float _startDelay = 0;
};

}  // namespace korvath
