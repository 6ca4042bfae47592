#pragma once
#include "platform/scene/Component.h"

namespace korvath {

/// Marks a tree template: the trees controller pools the copies of such templates by kind.
class Tree final : public Component {};

}  // namespace korvath
