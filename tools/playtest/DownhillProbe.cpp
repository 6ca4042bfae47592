// The careful player on the Downhill slopes, and what `print state` tells of them: `sliding` (the hero slides),
// `dashesLeft` (his sliding dashes before he lands again), `parachute` (1 while it is out), `ice` and
// `iceBroken` (the blocks of ice and ice bricks on the road, whole and broken), `mountainOrcs` and
// `deadMountainOrcs`.
#include <cmath>
#include <string>

#include <glm/vec3.hpp>

#include "PlaytestHooks.h"
#include "RoundProbe.h"
#include "enemies/MountainOrk.h"
#include "level/downhill/DestroyableIce.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "round/CharacterController.h"
#include "round/GameController.h"

namespace korvath {
namespace {

constexpr float kIceReach = 3.2f;  // a dash begun this close carries into the ice
constexpr float kOrcReach = 2.5f;
constexpr float kSameHeight = 2.2f;  // what is no further above or below him is in his way
constexpr float kOffTheSnow = 0.3f;  // an orc this high over the slope is leaping

bool InReach(const glm::vec3& feet, const glm::vec3& at, float reach) {
  const float dx = at.x - feet.x;
  return dx > 0 && dx < reach && std::abs(at.y + 0.5f - feet.y) < kSameHeight;
}

// An orc in the air comes down on whoever is under it: he lets it land before he strikes.
bool Leaping(const MountainOrk& orc) {
  const glm::vec3 at = orc.GetTransform().Position();
  const RaycastHit2D ground = Physics2D::Raycast({at.x, at.y + 0.1f}, {0, -1}, 20, Physics2D::GetMask({"Ground"}));
  return !ground || at.y - ground.point.y > kOffTheSnow;
}

void PrintDownhill(PlaytestHooks::StateLines& lines) {
  const CharacterController* hero = GameController::PlayerCharacter();
  lines.emplace_back("sliding", hero && hero->Sliding ? "1" : "0");
  lines.emplace_back("dashesLeft", std::to_string(hero ? hero->SlidingDashesLeft() : 0));
  lines.emplace_back("parachute", hero && hero->IsParachuting() ? "1" : "0");
  int whole = 0, broken = 0;
  for (const DestroyableIce* ice : GameObject::FindObjectsOfType<DestroyableIce>())
    (ice->IsDestroyed() ? broken : whole)++;
  lines.emplace_back("ice", std::to_string(whole));
  lines.emplace_back("iceBroken", std::to_string(broken));
  int orcs = 0, dead = 0;
  for (const MountainOrk* orc : GameObject::FindObjectsOfType<MountainOrk>()) (orc->IsDead() ? dead : orcs)++;
  lines.emplace_back("mountainOrcs", std::to_string(orcs));
  lines.emplace_back("deadMountainOrcs", std::to_string(dead));
}

[[maybe_unused]] const bool registered = [] {
  PlaytestHooks::AddStatePrinter(PrintDownhill);
  return true;
}();

}  // namespace

bool RoundProbe::WantsSlidingDash(const CharacterController& hero) {
  if (hero.SlidingDashesLeft() <= 0) return false;
  const glm::vec3 feet = hero.GetTransform().Position();
  if (hero.Rigidbody && hero.Rigidbody->Velocity().x < 1) return true;  // standing still on a level stretch
  for (const DestroyableIce* ice : GameObject::FindObjectsOfType<DestroyableIce>())
    if (!ice->IsDestroyed() && InReach(feet, ice->GetTransform().Position(), kIceReach)) return true;
  for (const MountainOrk* orc : GameObject::FindObjectsOfType<MountainOrk>())
    if (!orc->IsDead() && InReach(feet, orc->GetTransform().Position(), kOrcReach) && !Leaping(*orc)) return true;
  return false;
}

}  // namespace korvath
