#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class SpriteRenderer;

/// A balloon over the road whose lamps glow only at night: the day cycle fades its night sprites in and out.
class Balloon final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnDestroy() override;
  std::vector<SpriteRenderer*> NightSprites() const;

  std::vector<Ref<SpriteRenderer>> _nightSprites;
};

}  // namespace korvath
