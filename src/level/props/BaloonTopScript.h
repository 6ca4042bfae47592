#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Animator;
struct Collision2D;

/// The soft top of a balloon: it squashes under whatever lands on it and springs back a tenth of a second after
/// the last body has left.
class BaloonTopScript final : public Component {
 public:
  bool IsSqueezing() const { return _squeezing; }

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void Update() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnCollisionExit2D(const Collision2D& collision) override;
  void Play(const char* state);

  bool _squeezing = false;
  int _objects = 0;
  bool _isFree = false;
  float _freeTimer = 0;
  Ref<Animator> _animator;
};

}  // namespace korvath
