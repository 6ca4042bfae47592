/*
 * Places the elf at a fixed world point, wherever the hero stands.
 */
#include "arsenal/followers/Elf.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/Transform.h"

namespace korvath {

KORVATH_COMPONENT(Elf);

void Elf::ResetPosition() { GetTransform().SetPosition({2, -3, kStartDepth}); }

}  // namespace korvath
