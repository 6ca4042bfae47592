/*
 * Collects stateless helpers for comparing positions, unescaping text, walking the scene tree,
 * converting between enumerations and placing tournament scores in leagues. The league functions
 * share two local lookups that turn a missing threshold or player entry into a value the callers
 * can handle, so incomplete server data needs no separate branch.
 */
#include "core/ExtentionMethods.h"

#include <climits>
#include <cmath>

#include <glm/vec3.hpp>

#include "core/Tags.h"
#include "online/server/TournamentPlayerData.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/support/Log.h"

namespace korvath {
namespace {

// A threshold the server did not send can never be reached.
int Threshold(const TournamentPlayerData& data, int league) {
  const auto index = static_cast<size_t>(league);
  // The sign test comes first because a negative `league` turns into a huge index when cast.
  return league >= 0 && index < data.LeagueThresholds.size() ? data.LeagueThresholds[index] : INT_MAX;
}

// The player's own result, when `PlayerIndex` names one of the results.
const TournamentPlayerResult* PlayerResult(const TournamentPlayerData& data) {
  if (data.PlayerIndex < 0 || static_cast<size_t>(data.PlayerIndex) >= data.Results.size()) return nullptr;
  return &data.Results[static_cast<size_t>(data.PlayerIndex)];
}

}  // namespace

bool ExtentionMethods::IsEqual(glm::vec2 a, glm::vec2 b) {
  const glm::vec2 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y) < ComparisonTolerance;
}

// Works in one pass and consumes both characters of a known escape, so an escaped backslash
// followed by "n" yields a backslash and the letter, not a line break. A lone backslash at the end
// is kept without a log entry.
std::string ExtentionMethods::UnescapeCharacters(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      result += text[i];
      continue;
    }
    switch (const char next = text[i + 1]) {
      case 'r':
        result += '\r';
        ++i;
        break;
      case 't':
        result += '\t';
        ++i;
        break;
      case 'n':
        result += '\n';
        ++i;
        break;
      case '\\':
        result += '\\';
        ++i;
        break;
      default:
        Log::Error("Unexpected escape sequence: \\{}", next);
        result += '\\';  // the next character is copied as an ordinary one
    }
  }
  return result;
}

void ExtentionMethods::SetAlpha(CanvasImage& image, float alpha) { image.SetColor(image.GetColor().WithAlpha(alpha)); }

// Climbs to the root by recursion and appends each name on the way back, which puts the root
// first.
std::string ExtentionMethods::GetObjectPath(const Transform& transform) {
  const std::string& name = transform.GetGameObject().Name();
  return transform.Parent() ? GetObjectPath(*transform.Parent()) + "/" + name : name;
}

// Lists direct children only; the pointers are borrowed from the scene.
std::vector<Transform*> ExtentionMethods::GetChilds(const Transform& transform) {
  std::vector<Transform*> children;
  for (int i = 0; i < transform.ChildCount(); ++i) children.push_back(&transform.Child(i));
  return children;
}

bool ExtentionMethods::SinkInto(Transform& body, const Transform& trigger) {
  if (!trigger.GetGameObject().CompareTag(Tags::Lava)) return false;
  const glm::vec3 at = body.Position();
  body.SetPosition({at.x, at.y, trigger.Position().z});
  return true;
}

// The switch has no default label, so a compiler that warns about unhandled enumerators can point
// out a new weapon missing here.
DeathType ExtentionMethods::ToDeathType(WeaponType weaponType) {
  switch (weaponType) {
    case WeaponType::Sword: return DeathType::Sword;
    case WeaponType::Bomb: return DeathType::Bomb;
    case WeaponType::Axe: return DeathType::Axe;
    case WeaponType::Knives: return DeathType::Knife;
    case WeaponType::Flail: return DeathType::Flail;
    case WeaponType::Hammer: return DeathType::Hammer;
    case WeaponType::Lance: return DeathType::Lance;
    case WeaponType::ThrowingSpears: return DeathType::ThrowingSpears;
    case WeaponType::Shurikens: return DeathType::Shurikens;
    case WeaponType::Rockets: return DeathType::Rockets;
    case WeaponType::Pistol: return DeathType::Pistol;
    case WeaponType::Blunderbuss: return DeathType::Blunderbuss;
    case WeaponType::Cannon: return DeathType::Cannon;
    case WeaponType::Scythe: return DeathType::Scythe;
    case WeaponType::StakeGun: return DeathType::StakeGun;
    case WeaponType::None: break;
  }
  return DeathType::Undefined;
}

ObjectiveWorldName ExtentionMethods::ToObjectiveWorldName(WorldName worldName) {
  switch (worldName) {
    case WorldName::Volcano: return ObjectiveWorldName::Volcano;
    case WorldName::Summerland: return ObjectiveWorldName::Summerland;
    case WorldName::Tropics: return ObjectiveWorldName::Tropics;
    case WorldName::Ghostland: return ObjectiveWorldName::Ghostland;
    case WorldName::Downhill: return ObjectiveWorldName::Downhill;
  }
  return ObjectiveWorldName::Undefined;
}

// Tests the thresholds upwards and stops at the first one above the score. With thresholds 0, 100,
// 250 and 500, a score of 300 passes 100 and 250 but not 500, giving league 2. If the last were
// missing, a score of 900 would also stay in league 2.
int ExtentionMethods::GetPlayerLeagueIndex(const TournamentPlayerData& data) {
  const TournamentPlayerResult* own = PlayerResult(data);
  const int score = own ? own->Score : -1;
  if (score < Threshold(data, 1)) return 0;
  if (score < Threshold(data, 2)) return 1;
  if (score < Threshold(data, 3)) return 2;
  return 3;
}

// Relies on `Results` being sorted from the highest score down. With scores 600, 300 and 120 and
// thresholds 0, 100, 250 and 500, league 2 spans 250 to 499: 600 is skipped and 300 returns index
// 1.
int ExtentionMethods::GetLeagueResultsStarter(const TournamentPlayerData& data, int leagueIndex) {
  const int count = static_cast<int>(data.Results.size());
  if (leagueIndex <= 0) return PlayerResult(data) ? data.PlayerIndex : count;
  const int upper = leagueIndex >= 3 ? 32767 : Threshold(data, leagueIndex + 1);
  const int lower = Threshold(data, leagueIndex);
  for (int i = 0; i < count; ++i) {
    const int score = data.Results[static_cast<size_t>(i)].Score;
    // Later scores are no higher, so the league is empty; the list length stands for "no entry".
    if (score < lower) return count;
    if (score < upper) return i;
  }
  return count;
}

}  // namespace korvath
