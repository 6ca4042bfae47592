#include "RoundProbe.h"

#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "UiProbe.h"
#include "arsenal/weapons/Weapon.h"
#include "enemies/HelmSpikes.h"
#include "enemies/Monster.h"
#include "enemies/MonsterBiter.h"
#include "enemies/MonsterWeapon.h"
#include "level/BoulderScript.h"
#include "level/ChestScript.h"
#include "level/props/Press.h"
#include "level/props/SawController.h"
#include "platform/canvas/Canvas.h"
#include "platform/input/Screen.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/CharacterController.h"
#include "round/CommonCharactersParameters.h"
#include "ui/BackButtonHandler.h"
#include "ui/Window.h"

namespace korvath {
namespace {

constexpr float kHeroHalfWidth = 0.5f;
constexpr float kHeroHeight = 0.95f;
constexpr float kLookDown = 14;
constexpr float kChestHalfWidth = 0.6f;
constexpr float kChestHeight = 1.0f;  // deeper than any hop: below that is a pit
constexpr float kHighestHop = 2.5f;
constexpr float kDashLengthAhead = 2.94f;  // units a dash carries the hero   // a hop rises 2.35 (game.md): a chest's
                                           // top further below his feet is in a pit

uint32_t SolidMask() { return Physics2D::GetMask({"Ground", "Floor"}); }
uint32_t MonsterMask() { return Physics2D::GetMask({"Monster", "MonsterAlt"}); }
uint32_t DeadlyMask() { return Physics2D::GetMask({"Killer", "HeroKiller", "Abyss"}); }

// An orc's club or the spikes of its helmet: on the orcs' layer, and deadly to run into.
bool ArmedFront(const GameObject& object) {
  return object.GetComponent<MonsterWeapon>() || object.GetComponent<HelmSpikes>();
}

RoundProbe::Thing Classify(const Collider2D& collider) {
  const uint32_t bit = 1u << collider.GetGameObject().Layer();
  if (bit & DeadlyMask() || ArmedFront(collider.GetGameObject())) return RoundProbe::Thing::Deadly;
  if (bit & MonsterMask()) return RoundProbe::Thing::Monster;
  if (collider.GetGameObject().GetComponent<BoulderScript>()) return RoundProbe::Thing::Breakable;
  return RoundProbe::Thing::Solid;
}

// Where a saw's blade may stand by the time a dash gets there: it rises out of its slot and sinks back, so the
// careful player keeps clear of the whole sweep.
constexpr float kSawReach = 0.75f;  // the blade's radius, a little more
constexpr float kSawTop = 1.3f;     // the raised blade's top above the slot

std::vector<glm::vec2> Saws() {
  std::vector<glm::vec2> slots;
  for (const SawController* saw : RoundProbe::Found<SawController>()) {
    const glm::vec3 at = saw->GetTransform().Position();
    slots.emplace_back(at.x, at.y);
  }
  return slots;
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
  for (const glm::vec2 slot : Saws()) {
    const float ahead = slot.x - kSawReach - (feet.x + kHeroHalfWidth);
    if (ahead > reach || slot.x + kSawReach < feet.x - kHeroHalfWidth) continue;
    if (feet.y > slot.y + kSawTop || feet.y + kHeroHeight < slot.y) continue;
    if (nearest.thing == Thing::Nothing || ahead < nearest.distance) nearest = {Thing::Deadly, std::max(ahead, 0.0f)};
  }
  return nearest;
}

bool RoundProbe::SafeLanding(float x, float fromY) {
  for (const glm::vec2 slot : Saws())
    if (std::abs(slot.x - x) < kSawReach + kHeroHalfWidth && slot.y < fromY) return false;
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
  for (const ChestScript* chest : Found<ChestScript>()) {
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

namespace {

constexpr float kStep = 1.0f / 60;
constexpr int kForesight = 36;       // frames played forward: a dash and the fall or hop after it
constexpr float kHopSpeed = 11.76f;  // a hop's upward speed (2.35 high under three times gravity)
constexpr float kBumpSpeed = 12;     // an orc that a blow leaves standing throws the hero back so fast
constexpr float kBumpTime = 0.12f;
constexpr float kForceStep = 0.02f;  // a hop's push is a force over one physics step of this length
constexpr float kNoJaws = 1e9f;

// The highest ground under x at or below `fromY` (-infinity over a pit).
float GroundUnder(float x, float fromY) {
  const RaycastHit2D hit = Physics2D::Raycast({x, fromY}, {0, -1}, kLookDown, SolidMask());
  return hit ? hit.point.y : -1e9f;
}

// One body played forward under gravity, coming to rest on the ground under it.
struct Falling {
  float y, vy, gravity, ground;
  bool hops = false;  // the hero hops again where he lands
  void Step() {
    vy -= gravity * kStep;
    y += vy * kStep;
    if (y > ground) return;
    y = ground;
    vy = hops ? kHopSpeed : 0;
  }
};

// An orc as the careful player reads it: where it is, how it moves, what a blow does to it.
struct OrcAhead {
  Falling fall;
  float x, vx, halfWidth, tall;
  float jaws;       // how far above its feet the jaws begin (kNoJaws without)
  float jumpSpeed;  // the upward speed of its next hop, when it is crouching for it
  bool killable, armedFront, bitingTop, gone = false, struck = false;
};

// Plays the next frames forward: the hero dashing now or not, each crouching orc hopping at `hopAt` (a frame, or
// never when negative). Whether one of them kills him.
bool Killed(const CharacterController& hero, bool dash, std::vector<OrcAhead> orcs, int hopAt) {
  const float gravity = -Physics2D::Gravity().y;
  const glm::vec3 feet = hero.GetTransform().Position();
  Falling heroFall{feet.y, hero.Rigidbody->Velocity().y, gravity * hero.Rigidbody->GravityScale(),
                   GroundUnder(feet.x, feet.y + 0.3f), true};
  float x = feet.x, speed = dash ? CommonCharactersParameters::DashSpeed() : 0, dashTime = 0, bumpTime = 0;
  bool dashing = dash;
  for (int frame = 0; frame < kForesight; ++frame) {
    if (dashing) {
      // The dash flies level and gives the hero back his vertical speed when it ends.
      dashTime += kStep;
      if (dashTime < CommonCharactersParameters::DashAccelerationTime())
        speed += CommonCharactersParameters::DashAcceleration() * kStep;
      else if (dashTime > CommonCharactersParameters::DashCruiseTime())
        speed -= CommonCharactersParameters::DashDeceleration() * kStep;
      x += std::max(speed, 0.0f) * kStep;
      if (speed <= 0) {
        dashing = false;
        heroFall.ground = GroundUnder(x, heroFall.y + 0.3f);
      }
    } else if (bumpTime > 0) {
      bumpTime -= kStep;
      x -= kBumpSpeed * kStep;
      if (bumpTime <= 0) heroFall.ground = GroundUnder(x, heroFall.y + 0.3f);
    } else {
      heroFall.Step();
    }
    for (OrcAhead& orc : orcs) {
      if (orc.gone) continue;
      if (frame == hopAt && orc.jumpSpeed > 0) orc.fall.vy = orc.jumpSpeed;
      orc.fall.Step();
      orc.x += orc.vx * kStep;
      if (std::abs(x - orc.x) >= kHeroHalfWidth + orc.halfWidth) continue;
      const float bottom = orc.fall.y, top = orc.fall.y + orc.tall, heroFeet = heroFall.y;
      if (heroFeet >= top - 0.15f) {  // on its head: a hop off it, unless its jaws are there
        if (orc.bitingTop) return true;
        orc.gone = true;
        continue;
      }
      if (bottom > heroFeet + kHeroHeight + 0.05f) continue;     // still above him
      if (bottom >= heroFeet + kHeroHeight * 0.5f) return true;  // it comes down on him, or he rises into it
      // Side on. A dash's blow that kills it ends it; any other stops him, and he bounces back.
      if (heroFeet + kHeroHeight > bottom + orc.jaws) return true;  // his helmet runs into its jaws
      if (orc.struck) continue;
      if (orc.armedFront) return true;
      orc.struck = true;
      if (!dashing) continue;
      if (orc.killable) {
        orc.gone = true;
        continue;
      }
      dashing = false;
      bumpTime = kBumpTime;
      x = orc.x - orc.halfWidth - kHeroHalfWidth;
    }
  }
  return false;
}

}  // namespace

bool RoundProbe::KilledByOrc(const CharacterController& hero, bool dash) {
  if (!hero.Rigidbody) return false;
  const float gravity = -Physics2D::Gravity().y;
  const glm::vec3 feet = hero.GetTransform().Position();
  // Unarmed, a dash only shoves: the orc stays and the hero bounces back from it.
  const Weapon* weapon = hero.GetActiveWeapon();
  const bool armed = weapon && weapon->Type() != WeaponType::None;
  std::vector<OrcAhead> orcs;
  bool crouching = false;
  for (const Monster* monster : Found<Monster>()) {
    if (monster->IsDead || !monster->GetGameObject().ActiveInHierarchy()) continue;
    const Collider2D* box = monster->GetComponent<Collider2D>();
    const Rigidbody2D* body = monster->GetComponent<Rigidbody2D>();
    if (!box || !body || !box->InWorld() || body->Mass() <= 0) continue;
    const auto [low, high] = box->Bounds();
    // A little wider than it is, for the orcs that speed up towards him or turn.
    const float halfWidth = (high.x - low.x) / 2 + 0.25f, x = (low.x + high.x) / 2;
    if (x + halfWidth < feet.x - kHeroHalfWidth - 2 || x - halfWidth > feet.x + kDashLengthAhead + 3) continue;
    // A hovering orc falls slowly only for a moment: it drops at its full weight.
    float scale = body->GravityScale();
    if (scale < 1) scale *= 10;
    bool armedFront = false, bitingTop = false;
    float top = high.y, jaws = kNoJaws;
    const bool biter = monster->GetComponent<MonsterBiter>() != nullptr;
    for (const Collider2D* part : monster->GetGameObject().GetComponentsInChildren<Collider2D>()) {
      armedFront = armedFront || ArmedFront(part->GetGameObject());
      const uint32_t bit = 1u << part->GetGameObject().Layer();
      bitingTop = bitingTop || (bit & DeadlyMask());
      if (!biter || part == box || !part->InWorld()) continue;
      // A biter's lid stands above its box, and its jaws along the lid's top: they bite a helmet side on too.
      const auto [partLow, partHigh] = part->Bounds();
      if (bit & DeadlyMask()) jaws = std::min(jaws, partLow.y - low.y);
      if (bit & (DeadlyMask() | MonsterMask())) top = std::max(top, partHigh.y);
    }
    // Crouching on the ground for its next hop (no longer resting, not yet flying): it may leave any moment.
    float jumpSpeed = 0;
    if (monster->IsJumping && !monster->isGrounded && monster->JumpTime == 0 && std::abs(body->Velocity().y) < 0.1f) {
      const float force = monster->Series.empty()
                              ? monster->VertForce
                              : monster->Series[static_cast<size_t>(monster->SeriesPhase) % monster->Series.size()];
      jumpSpeed = force * kForceStep / body->Mass();
      crouching = crouching || jumpSpeed > 0;
    }
    orcs.push_back({{low.y, body->Velocity().y, gravity * scale, GroundUnder(x, low.y + 0.1f)},
                    x,
                    body->Velocity().x,
                    halfWidth,
                    top - low.y,
                    jaws,
                    jumpSpeed,
                    armed && monster->HitPoints <= 1,
                    armedFront,
                    bitingTop});
  }
  if (orcs.empty()) return false;
  if (Killed(hero, dash, orcs, -1)) return true;
  if (!crouching) return false;
  for (int hopAt : {0, 6, 12})
    if (Killed(hero, dash, orcs, hopAt)) return true;
  return false;
}

bool RoundProbe::DeadlyMovingAhead(const CharacterController& hero, float reach) {
  const glm::vec3 feet = hero.GetTransform().Position();
  for (const Rigidbody2D* body : Found<Rigidbody2D>()) {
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
  for (const Press* press : Found<Press>()) {
    const glm::vec3 at = press->GetTransform().Position();
    const float dx = at.x - feet.x;
    // A weight winding up from under his hop rises into him: it is his too.
    const float below = press->IsLift ? kHighestHop + 0.5f : 1;
    if (dx < -kHalfWidth - 0.5f || dx > reach + kHalfWidth || at.y < feet.y - below || at.y > feet.y + kOverhead)
      continue;
    if (!nearest || dx < nearestX) nearest = press, nearestX = dx;
  }
  if (!nearest) return std::nullopt;
  // One resting on its sole is a low wall that the rest of his reading hops over.
  if (nearest->IsDown && nearest->DownTimeout - nearest->CurTimer > kDashTime) return std::nullopt;
  // From under it he dashes out, whatever it does; a dash that would end under it needs time for a second.
  const float clear = kHalfWidth + kHeroHalfWidth;
  if (std::abs(nearestX) < clear) return true;
  const bool endsUnder = nearestX - clear < kDashLengthAhead && nearestX + clear > kDashLengthAhead;
  return nearest->IsIdle && nearest->IdleTimeout - nearest->CurTimer > (endsUnder ? 2 : 1) * kDashTime;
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
  // A window sliding out has left the back key's stack; its close button stays under the finger meanwhile, and a
  // tap on it would send the window out again from the start.
  std::vector<std::string> leaving;
  const auto& listed = BackButtonHandler::EnabledHandlers();
  for (const Window* window : GameObject::FindObjectsOfType<Window>())
    if (const auto* handler = window->GetComponent<BackButtonHandler>();
        handler && std::find(listed.begin(), listed.end(), handler) == listed.end())
      leaving.push_back(window->GetTransform().Path() + "/");
  auto closes = [&leaving](const UiProbe::Control& control) {
    return control.path.ends_with("/Close") && std::none_of(leaving.begin(), leaving.end(), [&](const std::string& w) {
             return control.path.starts_with(w);
           });
  };
  if (way == controls.end()) way = std::find_if(controls.begin(), controls.end(), closes);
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
