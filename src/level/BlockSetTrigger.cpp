#include "level/BlockSetTrigger.h"

#include "core/Layers.h"
#include "level/LevelBlock.h"
#include "level/LevelController.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(BlockSetTrigger);

void BlockSetTrigger::Describe(Fields& fields) {
  fields("_block", _block);
  fields("_switchExitPoints", _switchExitPoints);
}

// Only the block ahead may lay the next one: crossing a block that is already behind does nothing.
void BlockSetTrigger::OnTriggerEnter2D(Collider2D& other) {
  if (other.GetGameObject().Layer() != Layer::Hero || !_block) return;
  if (LevelController::Instance().CurrentBlock != _block) return;
  if (_switchExitPoints) _block->SwitchExitPoints();
  _block->BlockSet();
}

}  // namespace korvath
