#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Follower;

/// Smooth flight for a companion: each frame it blends a share of the way to its place beside the hero,
/// horizontally always and vertically only once it is off by more than `_verticalDelta`. At rest it sits at the
/// hero's position plus `_offset`.
class Flyer final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Update() override;

  Ref<Follower> _follower;
  glm::vec3 _offset{0, 0, 0};
  float _horizontalAsymptoticAverage = 0.1f;
  float _verticalAsymptoticAverage = 0.1f;
  float _verticalDelta = 0.5f;
};

}  // namespace korvath
