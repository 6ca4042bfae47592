#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class AudioSource;
class Rigidbody2D;
struct Collision2D;

/// The weight of a stone press over the road: it hangs still, drops under its own weight onto its floor, rests
/// there and winds back up to where it hung. One state at a time; the template chooses the first and may start the
/// timer below zero, so that neighbouring presses keep apart.
class Press final : public Component {
 public:
  bool IsIdle = false;
  bool IsFalling = false;
  bool IsDown = false;
  bool IsLift = false;
  float IdleTimeout = 1;
  float DownTimeout = 0.5f;
  float LiftSpeed = 3;
  float CurTimer = 0;

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;
  void OnCollisionStay2D(const Collision2D& collision) override;
  void Enter(bool& state);

  glm::vec3 _startPos{0, 0, 0};  // local: the press's block may be laid anywhere
  float _gravityScale = 1;
  Ref<Rigidbody2D> _rigidbody;
  Ref<AudioSource> _slamSound;
};

}  // namespace korvath
