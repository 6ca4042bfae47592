#pragma once
#include <optional>
#include <span>
#include <vector>

#include "arsenal/followers/FollowerType.h"
#include "core/Observable.h"
#include "core/data/GameData.h"

namespace korvath {

/// Which companions were rescued, which one is chosen or lent for a test drive, and when the princess is stolen.
class GameData::Followers {
 public:
  /// Every follower type, in ascending order.
  static std::span<const FollowerType> FollowerTypes();

  static bool GetWasFollowerSaved(FollowerType followerType);
  static void SetWasFollowerSaved(FollowerType followerType, bool value);
  /// The rescued types in ascending order; setting writes every type's flag.
  static std::vector<FollowerType> SavedFollowers();
  static void SetSavedFollowers(std::span<const FollowerType> saved);

  /// The chosen companion, none stored as -1.
  static Observable<std::optional<FollowerType>>& SelectedFollowerType();
  static std::optional<FollowerType> TestDriveFollowerType();
  static void SetTestDriveFollowerType(std::optional<FollowerType> value);
  static DateTime NextTestDriveTime();
  static void SetNextTestDriveTime(DateTime value);

  static bool IsPrincessStealTimeSet();
  /// Read it only when it is set.
  static DateTime PrincessNextStealTime();
  static void SetPrincessNextStealTime(DateTime value);
  static void RemovePrincessStealTime();

  /// Lent for a test drive, or rescued; the princess only until her steal time has passed.
  static bool GetIsFollowerAvailable(FollowerType followerType);
};

}  // namespace korvath
