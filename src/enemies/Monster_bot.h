#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Monster;

/// A trigger under an orc's feet: coming down onto a stone wall after a long enough flight, the orc counts as
/// standing, so that it pushes off again rather than hang on the wall's edge.
class Monster_bot final : public Component {
 public:
  /// The orc the sensor belongs to.
  Ref<korvath::Monster> Monster;

  void Describe(Fields& fields) override;
  /// The name of the last object that came into the sensor (empty before any).
  const std::string& LastEntered() const { return _objName; }

 private:
  void OnTriggerEnter2D(Collider2D& other) override;

  std::string _objName;  // the last object that came into the sensor
};

}  // namespace korvath
