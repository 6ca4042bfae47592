/*
 * Registers the wizard and puts him at a fixed waiting place on reset.
 */
#include "arsenal/followers/Wizard.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/Transform.h"

namespace korvath {

KORVATH_COMPONENT(Wizard);

void Wizard::ResetPosition() { GetTransform().SetPosition({0.5f, -3, kStartDepth}); }

}  // namespace korvath
