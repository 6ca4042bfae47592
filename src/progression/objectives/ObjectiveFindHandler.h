#pragma once
#include "arsenal/weapons/WeaponType.h"
#include "progression/objectives/IObjectiveHandler.h"

namespace korvath {

class CharacterController;
class ChestScript;

/// Achieved once for every road chest the hero opens (locked chests go to the slots and are not opened there).
class ObjectiveFindHandler final : public IObjectiveHandler {
 public:
  ObjectiveFindHandler() = default;
  ~ObjectiveFindHandler() override;
  void Activate(bool flag) override;

 private:
  void ChestScriptOnOpened(ChestScript& chest, CharacterController& hero, WeaponType weapon);
};

}  // namespace korvath
