#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class ScytheWeapon;

/// A scythe's slash: hangs where it was made for its lifetime and hands every monster it enters to its scythe.
class ScytheSlash final : public Component {
 public:
  void Initialize(ScytheWeapon& weapon, int level);

  void Describe(Fields& fields) override;

 private:
  void OnTriggerEnter2D(Collider2D& other) override;

  Ref<ScytheWeapon> _weapon;
  float _lifeTime = 0.3f;
};

}  // namespace korvath
