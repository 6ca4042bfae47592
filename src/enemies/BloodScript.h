#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Rigidbody2D;

/// One pooled piece of debris (a blood cube, an ash flake, a bubble, a yellow cube, a bit of boulder): a pool
/// shoots it off from where it puts it, and when its drawn life is over it goes back to the spot where it first
/// flew, at rest and hidden, until the pool hands it out again.
class BloodScript final : public Component {
 public:
  float VertForce = 100;
  float LifeTime = 0;
  float LifeTimer = 0;
  float MaxLifeTime = 1;

  /// Launches the piece: a life drawn up to `MaxLifeTime` and one push up and sideways (forwards only for a
  /// blood cube). The time it has flown is kept.
  void Shot();
  /// Parks the piece: back at its first spot, at rest, inactive.
  void ReturnToStar();

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void FixedUpdate() override;

  glm::vec3 _startPos{0, 0, 0};
  Ref<Rigidbody2D> _rigidbody;
  bool _isBloodCube = false;
  glm::vec3 _v2x{1, 0, 0};
  glm::vec3 _v2y{0, 1, 0};
  float _x = 0;
  float _y = 0;
};

}  // namespace korvath
