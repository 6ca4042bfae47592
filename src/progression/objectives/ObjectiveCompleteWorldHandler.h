#pragma once
#include "level/WorldName.h"
#include "progression/objectives/IObjectiveHandler.h"

namespace korvath {

/// Achieved each time the level reports the given world complete.
class ObjectiveCompleteWorldHandler final : public IObjectiveHandler {
 public:
  explicit ObjectiveCompleteWorldHandler(WorldName worldName) : _worldName(worldName) {}
  ~ObjectiveCompleteWorldHandler() override;
  void Activate(bool flag) override;

 private:
  void LevelControllerOnWorldComplete(WorldName world);

  WorldName _worldName;
};

}  // namespace korvath
