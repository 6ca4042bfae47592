#pragma once
#include "core/data/GameData.h"
#include "online/social/AndroidPermission.h"

namespace korvath {

/// Which runtime permissions were already asked for; a flag is only ever set.
class GameData::Permissions {
 public:
  static bool WasPermissionRequested(AndroidPermission permission);
  static void SetPermissionRequested(AndroidPermission permission);
};

}  // namespace korvath
