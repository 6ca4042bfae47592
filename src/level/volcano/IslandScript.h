#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Animator;

/// A rock (or, with `_isSeaIsland`, an island on the water) that swings on its own clip; a random wait before
/// the clip keeps neighbours out of step, and it is back at its place each time its block comes back.
class IslandScript final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void DrawWait();

  Ref<Animator> _anim;
  float _waitTimer = 0;
  glm::vec3 _startPos{0, 0, 0};
  bool _isSeaIsland = false;
};

}  // namespace korvath
