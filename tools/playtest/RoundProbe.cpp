#include "RoundProbe.h"

#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

#include "UiProbe.h"
#include "enemies/Monster.h"
#include "level/BoulderScript.h"
#include "level/ChestScript.h"
#include "level/props/Press.h"
#include "platform/canvas/Canvas.h"
#include "platform/input/Screen.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "round/CharacterController.h"

namespace korvath {
namespace {

constexpr float kHeroHalfWidth = 0.5f;
constexpr float kHeroHeight = 0.95f;
constexpr float kLookDown = 14;
constexpr float kChestHalfWidth = 0.6f;
constexpr float kChestHeight = 1.0f;  // deeper than any hop: below that is a pit
constexpr float kHighestHop = 2.5f;   // a hop rises 2.35 (game.md): a chest's top further below his feet is in a pit

uint32_t SolidMask() { return Physics2D::GetMask({"Ground", "Floor"}); }
uint32_t MonsterMask() { return Physics2D::GetMask({"Monster", "MonsterAlt"}); }
uint32_t DeadlyMask() { return Physics2D::GetMask({"Killer", "HeroKiller", "Abyss"}); }

RoundProbe::Thing Classify(const Collider2D& collider) {
  const uint32_t bit = 1u << collider.GetGameObject().Layer();
  if (bit & DeadlyMask()) return RoundProbe::Thing::Deadly;
  if (bit & MonsterMask()) return RoundProbe::Thing::Monster;
  if (collider.GetGameObject().GetComponent<BoulderScript>()) return RoundProbe::Thing::Breakable;
  return RoundProbe::Thing::Solid;
}

}  // namespace

RoundProbe::Ahead RoundProbe::InTheWay(const CharacterController& hero, float reach) {
  const glm::vec3 feet = hero.GetTransform().Position();
  const uint32_t mask = SolidMask() | MonsterMask() | DeadlyMask();
  Ahead nearest{Thing::Nothing, reach};
  // Three rays: just above the feet, the middle and just under the top of the helmet.
  for (float height : {0.12f, kHeroHeight * 0.5f, kHeroHeight - 0.08f}) {
    const glm::vec2 from{feet.x + kHeroHalfWidth, feet.y + height};
    for (const RaycastHit2D& hit : Physics2D::RaycastAll(from, {1, 0}, reach, mask)) {
      Collider2D* collider = hit.collider.Get();
      if (!collider || &collider->GetGameObject() == &hero.GetGameObject()) continue;
      if (nearest.thing == Thing::Nothing || hit.distance < nearest.distance)
        nearest = {Classify(*collider), hit.distance};
      break;  // the first thing on this ray is what the hero would meet
    }
  }
  return nearest;
}

bool RoundProbe::SafeLanding(float x, float fromY) {
  const uint32_t mask = SolidMask() | MonsterMask() | DeadlyMask();
  for (float dx : {-kHeroHalfWidth * 0.8f, 0.0f, kHeroHalfWidth * 0.8f}) {
    const RaycastHit2D hit = Physics2D::Raycast({x + dx, fromY}, {0, -1}, kLookDown, mask);
    if (!hit || Classify(*hit.collider) == Thing::Deadly) return false;
  }
  return true;
}

std::optional<float> RoundProbe::ChestAhead(const CharacterController& hero, float reach) {
  const glm::vec3 feet = hero.GetTransform().Position();
  std::optional<float> top;
  float nearest = reach;
  for (const ChestScript* chest : GameObject::FindObjectsOfType<ChestScript>()) {
    if (chest->IsOpen) continue;
    const glm::vec3 at = chest->GetTransform().Position();
    const float ahead = at.x - kChestHalfWidth - (feet.x + kHeroHalfWidth);
    if (ahead < -kChestHalfWidth || ahead > nearest) continue;
    // One that has fallen into a pit lies below any ground he hops from: no coming down reaches it, and
    // waiting for it would stop him at the pit's rim for good.
    if (at.y + kChestHeight < feet.y - kHighestHop) continue;
    nearest = ahead;
    top = at.y + kChestHeight - feet.y;
  }
  return top;
}

std::optional<float> RoundProbe::OrcOverhead(const CharacterController& hero, float behind, float reach) {
  const glm::vec3 feet = hero.GetTransform().Position();
  std::optional<float> nearest;
  for (const Monster* orc : GameObject::FindObjectsOfType<Monster>()) {
    if (orc->IsDead) continue;
    const glm::vec3 at = orc->GetTransform().Position();
    const float ahead = at.x - feet.x;
    if (ahead < -behind || ahead > reach || at.y < feet.y + kHeroHeight) continue;
    if (!nearest || std::abs(ahead) < std::abs(*nearest)) nearest = ahead;
  }
  return nearest;
}

bool RoundProbe::DeadlyMovingAhead(const CharacterController& hero, float reach) {
  const glm::vec3 feet = hero.GetTransform().Position();
  for (const Rigidbody2D* body : GameObject::FindObjectsOfType<Rigidbody2D>()) {
    if (!((1u << body->GetGameObject().Layer()) & DeadlyMask())) continue;
    const glm::vec2 at = body->Position();
    if (at.x > feet.x - 0.5f && at.x < feet.x + reach + 0.8f && at.y > feet.y - 0.5f && at.y < feet.y + 4) return true;
  }
  return false;
}

std::optional<bool> RoundProbe::DashPastPress(const CharacterController& hero, float reach) {
  constexpr float kHalfWidth = 0.9f;  // the weight's half width
  constexpr float kDashTime = 0.3f;   // a dash and a little, to be clear of it
  constexpr float kOverhead = 5;      // a weight hangs 3.6 over its road
  const glm::vec3 feet = hero.GetTransform().Position();
  const Press* nearest = nullptr;
  float nearestX = 0;
  for (const Press* press : GameObject::FindObjectsOfType<Press>()) {
    const glm::vec3 at = press->GetTransform().Position();
    const float dx = at.x - feet.x;
    if (dx < -kHalfWidth - 0.5f || dx > reach + kHalfWidth || at.y < feet.y - 1 || at.y > feet.y + kOverhead) continue;
    if (!nearest || dx < nearestX) nearest = press, nearestX = dx;
  }
  if (!nearest) return std::nullopt;
  // One resting on its sole is a low wall that the rest of his reading hops over.
  if (nearest->IsDown && nearest->DownTimeout - nearest->CurTimer > kDashTime) return std::nullopt;
  return nearest->IsIdle && nearest->IdleTimeout - nearest->CurTimer > kDashTime;
}

bool RoundProbe::DangerAhead(const CharacterController& hero, float reach) {
  const glm::vec3 feet = hero.GetTransform().Position();
  const Ahead ahead = InTheWay(hero, reach);
  if (ahead.thing == Thing::Deadly || ahead.thing == Thing::Monster) return true;
  for (float dx = 1; dx <= reach; dx += 0.5f)
    if (!SafeLanding(feet.x + dx, feet.y + 0.3f)) return true;
  return false;
}

bool RoundProbe::FallingOnto(float fromX, float toX, float y) {
  constexpr float kLookUp = 9;
  for (float x = fromX; x <= toX; x += 0.5f)
    for (const RaycastHit2D& hit : Physics2D::RaycastAll({x, y}, {0, 1}, kLookUp, DeadlyMask())) {
      const Collider2D* collider = hit.collider.Get();
      const Rigidbody2D* body = collider ? collider->GetGameObject().GetComponent<Rigidbody2D>() : nullptr;
      if (body && body->Velocity().y < -0.1f) return true;
    }
  return false;
}

std::optional<glm::vec2> RoundProbe::WayBackToThePlayField() {
  const std::vector<UiProbe::Control> controls = UiProbe::ReachableControls();
  auto way = std::find_if(controls.begin(), controls.end(),
                          [](const UiProbe::Control& control) { return control.path.starts_with("Tutorial/"); });
  if (way == controls.end())
    way = std::find_if(controls.begin(), controls.end(),
                       [](const UiProbe::Control& control) { return control.path.ends_with("/Close"); });
  if (way == controls.end()) return std::nullopt;
  return way->centre;
}

std::optional<glm::vec2> RoundProbe::FreePoint() {
  const glm::vec2 size = Screen::Size();
  // Middle height first, towards the right: where a thumb taps on the play field.
  for (float fy : {0.55f, 0.45f, 0.65f, 0.35f, 0.75f})
    for (float fx : {0.7f, 0.5f, 0.3f, 0.85f, 0.15f}) {
      const glm::vec2 point{size.x * fx, size.y * fy};
      if (Canvas::RaycastAll(point).empty()) return point;
    }
  return std::nullopt;
}

}  // namespace korvath
