#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Transform;
class TutorialLevelController;

/// The end of the tutorial's weapon lesson: a hero who comes here without a weapon is sent back to fetch the one
/// in the chest; one who holds a weapon has learnt the lesson.
class TutorialWeaponTrigger final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnTriggerEnter2D(Collider2D& other) override;

  Ref<Transform> _restartPoint;
  Ref<TutorialLevelController> _controller;
};

}  // namespace korvath
