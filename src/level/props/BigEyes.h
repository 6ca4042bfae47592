#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Sprite;

/// The hero's eyes popping wide at a fright: one look of the list, drawn when they first appear. The list's last
/// entry is never drawn.
class BigEyes final : public Component {
 public:
  std::vector<Ref<Sprite>> Sprites;

  void Describe(Fields& fields) override;

 private:
  void Start() override;
};

}  // namespace korvath
