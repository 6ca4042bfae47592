/*
 * Keeps a heart near its hero and plays its pulse at a pace set by recent point gains. Initialize
 * supplies the hero; once that reference is empty, Update destroys the object. Each frame Update
 * runs Beat, then either Slide while the hero is sliding or the ordinary follow motion, so the
 * pulse carries on in both modes.
 */
#include "round/effects/RomantikHeartScript.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "round/CharacterController.h"
#include "round/GameController.h"
#include "round/effects/CompanionMotion.h"

namespace korvath {

KORVATH_COMPONENT(RomantikHeartScript);

namespace {
constexpr float kMostBonus = 20;  // recent points at which it beats fastest
constexpr float kHeight = 1.4f;   // units over the hero's feet
}  // namespace

void RomantikHeartScript::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("DistDelta", DistDelta).AtLeast(0);
  fields("FollowSpeed", FollowSpeed);
  fields("Speed", Speed);
  fields("HightDelta", HightDelta).AtLeast(0);
  fields("VertSpeed", VertSpeed);
  fields("_pulsFrq", _pulsFrq).Above(0);
  fields("_downhillOffset", _downhillOffset);
}

void RomantikHeartScript::Initialize(CharacterController& player) { Player = &player; }

void RomantikHeartScript::Start() {
  _heartAnim = GetGameObject().GetComponentInChildren<Animator>();
  _pulsTimer = _pulsFrq;
}

void RomantikHeartScript::Beat(float dt) {
  _curPoints = static_cast<float>(static_cast<int32_t>(GameController::Points));
  // Gains count from the highest score seen so far, so a drop in points adds nothing until that
  // mark is passed again.
  if (_curPoints > _prevPoints) {
    _pointsBonus += _curPoints - _prevPoints;
    _prevPoints = _curPoints;
  }
  // The cap comes before the division below, which keeps the pulse interval from falling more than
  // one second under _pulsFrq.
  _pointsBonus = std::min(_pointsBonus, kMostBonus);
  _pulsTimer -= dt;
  if (_pulsTimer <= 0) {
    // With _pulsFrq at 1, a bonus of 10 gives 1 - 10 / 20 = 0.5 seconds to the next pulse; a full
    // bonus of 20 gives 0, a pulse on every frame.
    _pulsTimer = _pulsFrq - _pointsBonus / kMostBonus;
    if (_heartAnim) _heartAnim->Play("Puls", true);
  }
  // The bonus drains by one point a second, so a full one fades in about 20 seconds without new
  // gains.
  if (_pointsBonus > 0) _pointsBonus -= dt;
}

void RomantikHeartScript::Update() {
  if (!Player) {
    Destroy(GetGameObject());
    return;
  }
  Transform* hero = Player->CachedTransform();
  if (!hero) return;
  const float dt = Time::DeltaTime();
  Beat(dt);
  if (Player->Sliding) {
    Slide(dt);
    return;
  }
  Transform& transform = GetTransform();
  const glm::vec3 at = transform.Position();
  const glm::vec3 h = hero->Position();
  const float aim = h.x + DistDelta;
  const bool pulled = std::abs(at.x - h.x) > DistDelta;
  const float x = at.x + CompanionMotion::HorizontalSpeed(pulled, FollowSpeed, aim, at.x, Speed) * dt;
  const float above = at.y - h.y + kHeight;
  const float below = h.y + kHeight - at.y;
  CurVertSpeed = above > HightDelta ? -VertSpeed * above : below > HightDelta ? VertSpeed * below : 0;
  transform.SetPosition({x, at.y + CurVertSpeed * dt, at.z});
}

// Starts from the hero's own velocity and adds the distance from the target as extra speed. Update
// has already checked the cached transform, which is used here without a test.
void RomantikHeartScript::Slide(float dt) {
  Transform& transform = GetTransform();
  const glm::vec3 p = transform.Position();
  const glm::vec3 h = Player->CachedTransform()->Position();
  const glm::vec2 v = Player->Rigidbody ? Player->Rigidbody->Velocity() : glm::vec2(0, 0);
  const CharacterController* current = GameController::PlayerCharacter();
  // During a dash _horizSpeed keeps its last value unless the heart is too far ahead, so the
  // dashing hero can pull away from it.
  const bool dashing = current && current->IsDashing;
  const float ox = _downhillOffset.x, oy = _downhillOffset.y;
  if (p.x < h.x + ox && !dashing)
    _horizSpeed = v.x + (ox + h.x - p.x);
  else if (p.x > h.x + ox + 2)
    _horizSpeed = v.x - (p.x - h.x + ox + 2);
  else if (!dashing)
    _horizSpeed = v.x;
  if (p.y > h.y + oy)
    _vertSpeed = v.y - std::abs(oy + h.y - p.y);
  else if (p.y < h.y + oy - 2)
    _vertSpeed = v.y + std::abs(p.y - h.y + oy - 2);
  else
    _vertSpeed = v.y;
  transform.SetPosition(p + glm::vec3(_horizSpeed, _vertSpeed, 0) * dt);
}

}  // namespace korvath
