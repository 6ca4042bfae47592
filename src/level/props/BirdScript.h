#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class GameObject;

/// A bird on the road that flies off, up and aside, when the hero comes near, and is back home ten seconds later.
class BirdScript final : public Component {
 public:
  bool isTriggered = false;
  /// Where it goes back to after its flight.
  Ref<GameObject> Parent;

  void Describe(Fields& fields) override;

 private:
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  float _direction = 0;
  float _flightTime = 0;
  glm::vec3 _curPos{0, 0, 0};
  glm::vec3 _directionVector{0, 10, 0};
};

}  // namespace korvath
