#pragma once
#include <string>
#include <string_view>

#include "core/data/GameData.h"

namespace korvath {

/// Whether cloud progress sync is on and which social account it last used.
class GameData::ProgressSynchronization {
 public:
  static bool GameProgressIsSyncActivated();
  static void SetGameProgressIsSyncActivated(bool value);
  static std::string GameProgressSyncAccountId();
  static void SetGameProgressSyncAccountId(std::string_view value);
  static std::string GameProgressSyncAccountName();
  static void SetGameProgressSyncAccountName(std::string_view value);
};

}  // namespace korvath
