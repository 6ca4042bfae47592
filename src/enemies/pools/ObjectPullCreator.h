#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class GameObject;

/// Makes the shared rabbit and boulder-parts pools from their templates when it starts, each only while no such
/// pool is registered with `BloodManagerScript`, so a second creator makes none.
class ObjectPullCreator final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Start() override;

  Ref<GameObject> _rabbitPullPref;
  Ref<GameObject> _boulderPartsPullPref;
};

}  // namespace korvath
