#pragma once
#include "progression/objectives/IObjectiveHandler.h"

namespace korvath {

class CharacterController;

/// Achieved once for every point the hero scores by running.
class ObjectiveDashHandler final : public IObjectiveHandler {
 public:
  ObjectiveDashHandler() = default;
  ~ObjectiveDashHandler() override;
  void Activate(bool flag) override;

 private:
  void GameControllerOnPlayerDashed(CharacterController& hero);
};

}  // namespace korvath
