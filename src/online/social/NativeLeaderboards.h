#pragma once
#include <map>
#include <string>

#include "level/WorldName.h"
#include "platform/scene/Component.h"

namespace korvath {

/// The phone platforms' own leaderboards, one id a world. Reporting looks the world's board up and sends nothing
/// in this build; showing the platform's boards does nothing.
class NativeLeaderboards final : public Component {
 public:
  /// One authored entry: a world and its board's id.
  struct WorldNameString {
    korvath::WorldName WorldName = korvath::WorldName::Summerland;
    std::string Id;
    void Describe(Fields& fields);
  };

  /// The Android board of `worldName`; empty without an authored one.
  std::string GetLeaderboardId(korvath::WorldName worldName) const;
  void ReportScore(int points, korvath::WorldName worldName) const;
  void Show() const {}

  void Describe(Fields& fields) override;

 private:
  std::vector<WorldNameString> _iOSLeaderboardIds;
  std::vector<WorldNameString> _androidLeaderboardIds;
};

}  // namespace korvath
