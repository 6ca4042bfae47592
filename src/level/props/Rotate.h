#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

namespace korvath {

/// Spins a decoration about its upright axis, 100 degrees a second: it turns its faces to the view in turn.
class Rotate final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;

  glm::vec3 angle{0, 0, 0};
  float _width = 1;  // the authored width, which the turn narrows and flips
};

}  // namespace korvath
