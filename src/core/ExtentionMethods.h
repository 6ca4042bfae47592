#pragma once
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "arsenal/weapons/WeaponType.h"
#include "enemies/DeathType.h"
#include "level/WorldName.h"
#include "platform/scene/Event.h"
#include "progression/ObjectiveWorldName.h"

namespace korvath {

struct TournamentPlayerData;
class Transform;
class CanvasImage;

/// Small helpers that several features share: raising events, float comparison, unescaping texts, and the game's
/// conversions and league arithmetic.
class ExtentionMethods {
 public:
  /// Raises `event` over its listeners as they were when the raise began. Nothing is caught: a failing listener
  /// ends the raise and its exception reaches the raiser.
  template <class... Args, class... Values>
  static void SafeInvoke(const Event<Args...>& event, Values&&... values) {
    if (event.HasListeners()) event.Invoke(std::forward<Values>(values)...);
  }

  /// |a - b| strictly below the tolerance.
  static bool IsEqual(float a, float b, float comparisonTolerance) { return std::abs(a - b) < comparisonTolerance; }
  static bool IsEqual(float a, float b) { return IsEqual(a, b, ComparisonTolerance); }
  static bool IsEqual(glm::vec2 a, glm::vec2 b);

  /// Resolves the escapes \n, \r, \t and \\ of a text table entry. Any other backslash pair is logged and kept.
  static std::string UnescapeCharacters(std::string_view text);

  /// Keeps the image's colour and sets its alpha.
  static void SetAlpha(CanvasImage& image, float alpha);

  /// "Root/Child/Grandchild", root first.
  static std::string GetObjectPath(const Transform& transform);
  /// The children, in sibling order.
  static std::vector<Transform*> GetChilds(const Transform& transform);
  /// A body that falls into lava (an abyss trigger tagged "Lava") is drawn at the trigger's depth from then on,
  /// behind the lava's surface and fill, so that it goes under them instead of sinking in front. Any other
  /// trigger leaves it where it is. True for lava.
  static bool SinkInto(Transform& body, const Transform& trigger);

  /// The death flag of a weapon; `Undefined` for `None` and for values outside the list.
  static DeathType ToDeathType(WeaponType weaponType);
  static ObjectiveWorldName ToObjectiveWorldName(WorldName worldName);

  /// The league (0 to 3) of the player's own result; without one, the score -1 is compared.
  static int GetPlayerLeagueIndex(const TournamentPlayerData& data);
  /// The index in `Results` at which the list of league `leagueIndex` begins; for league 0 the player's own entry,
  /// or the length of `Results` when the player has none (a `PlayerIndex` outside `Results` names none).
  static int GetLeagueResultsStarter(const TournamentPlayerData& data, int leagueIndex);

 private:
  static constexpr float ComparisonTolerance = 1e-7f;
};

}  // namespace korvath
