#pragma once
#include <optional>
#include <string>
#include <vector>

#include "arsenal/followers/FollowersData.h"
#include "core/MonoSingleton.h"
#include "platform/scene/Ref.h"
#include "platform/time/DateTime.h"

namespace korvath {

class Follower;

/// Keeps the companions that stand ready in the scene (every available one; the selected one runs out with the
/// hero when a round starts), records a rescue, keeps the princess's steal timer with its notice, and decides
/// whether a follower intro is due before the next round ("NextIntroTime", device-clock text).
class FollowersManager final : public MonoSingleton<FollowersManager> {
 public:
  /// Seconds a rescued princess stays without a rescue or a visit before she is stolen.
  float PrincessStealTimeout = 0;

  /// No stored next-intro time, an unreadable one, or one not later than the device clock's now.
  static bool IsIntroTime();
  /// Re-arms the princess's steal timer while she is available; true when a follower intro is due.
  bool CheckFollowers();
  /// Destroys the live followers and builds one for every available catalogue entry.
  void ResetFollowers();
  /// Records the rescue of the follower of `phase`.
  void Saving(int phase);
  const std::vector<Ref<Follower>>& Followers() const { return _followers; }

  /// "NextIntroTime" as the store keeps it: "MM/dd/yyyy HH:mm:ss", a 24-hour clock.
  static std::string IntroTimeText(DateTime time);
  static std::optional<DateTime> ParseIntroTime(const std::string& text);
  static void SetNextIntroTime(DateTime deviceTime);
  /// The princess's steal time and its notice, `PrincessStealTimeout` from now.
  void ArmStealTimer();
  /// Buys the entry's follower for its price in stars; false, and nothing changes, when the stars fall short.
  /// A running follower test drive ends; a princess bought back gets a new steal time, as a rescue gives her.
  bool Purchase(const FollowersData::DictionaryElement& element);

  void Describe(Fields& fields) override;

 private:
  std::vector<Ref<Follower>> _followers;
};

}  // namespace korvath
