#pragma once
#include <string>

namespace korvath {

/// The runtime permissions the game asks for. The integer is what the permission plug-in receives; the name
/// keys the stored "asked once" flag ("WAS_REQUESTED_" + name).
enum class AndroidPermission : int {
  WRITE_EXTERNAL_STORAGE = 0,
  ACCESS_COARSE_LOCATION = 1,
  READ_PHONE_STATE = 2,
};

/// The member's name, or the number for a value that names no member.
inline std::string AndroidPermissionName(AndroidPermission permission) {
  switch (permission) {
    case AndroidPermission::WRITE_EXTERNAL_STORAGE: return "WRITE_EXTERNAL_STORAGE";
    case AndroidPermission::ACCESS_COARSE_LOCATION: return "ACCESS_COARSE_LOCATION";
    case AndroidPermission::READ_PHONE_STATE: return "READ_PHONE_STATE";
  }
  return std::to_string(static_cast<int>(permission));
}

}  // namespace korvath
