#pragma once
#include "arsenal/followers/JumpingFollower.h"

namespace korvath {

/// The rescued princess as a companion: she waits by the tower's top, and out on the road she faces the way she
/// runs and cuts down with her sword every monster she touches.
class Princess final : public JumpingFollower {
 public:
  void MoveOut() override;
  void ResetPosition() override;
  void Attack(Monster* monster) override;

  void Describe(Fields& fields) override;

 private:
  void OnTriggerEnter2D(Collider2D& other) override;

  Ref<GameObject> _sword;
  Ref<GameObject> _body;
  Ref<GameObject> _expressionsHolder;
};

}  // namespace korvath
