#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Sprite;

/// A weapon on show that will not keep still: every 0.8 s it turns into another, drawn at random.
class WeaponItem final : public Component {
 public:
  /// Shows another weapon, drawn from the list (it may be the same one again).
  void ChangeSprite();

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Cycle();

  std::vector<Ref<Sprite>> _weaponSprites;
};

}  // namespace korvath
