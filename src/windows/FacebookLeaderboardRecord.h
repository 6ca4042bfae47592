#pragma once
#include "platform/scene/Ref.h"
#include "windows/LeaderboardRecord.h"

namespace korvath {

class GameObject;

/// A row of the friends' leaderboard, whose name can be made a text of the table.
class FacebookLeaderboardRecord final : public LeaderboardRecord {
 public:
  /// Makes the name a localised text.
  void ApplyTranslation();

  void Describe(Fields& fields) override;

 private:
  Ref<GameObject> _nicknameLocalizationTarget;
};

}  // namespace korvath
