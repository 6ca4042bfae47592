#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Monster;

/// Tells its monster when the body's renderer, on a child, leaves or enters the view.
class MonsterBodyScript final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnBecameVisible() override;
  void OnBecameInvisible() override;

  Ref<Monster> _owner;
};

}  // namespace korvath
