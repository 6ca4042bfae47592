#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Monster;

/// The patch of road ahead of a kamikaze orc: a hero stepping into it lights the orc's fuse.
class KamikazeTrigger final : public Component {
 public:
  Ref<Monster> Kamikaze;

  void Describe(Fields& fields) override;

 private:
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace korvath
