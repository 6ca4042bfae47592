#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class ScytheWeapon;

/// The scythe blade's edge: hands every monster it touches to the scythe.
class ScytheTrigger final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnTriggerEnter2D(Collider2D& other) override;

  Ref<ScytheWeapon> _weapon;
};

}  // namespace korvath
