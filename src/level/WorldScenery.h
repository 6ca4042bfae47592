#pragma once
#include <vector>

#include "level/WorldName.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class GameObject;

/// The far scenery of one world (its strips of distant walls, hills or sea, its weather): shown while that
/// world is the current one, hidden in every other. The sky itself is shared and recoloured by the day cycle.
class WorldScenery final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnDestroy() override;
  void CurrentWorldNameOnChanged(WorldName world);

  WorldName _world = WorldName::Summerland;
  std::vector<Ref<GameObject>> _parts;
  bool _hooked = false;
};

}  // namespace korvath
