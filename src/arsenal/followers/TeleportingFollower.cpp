/*
 * Compares the follower's distance to its owner on each update and, beyond the limit, teleports it
 * if it is following or switches its object off if it isn't. JumpingFollower runs both Update and
 * Teleportation first and then adds its own steps.
 */
#include "arsenal/followers/TeleportingFollower.h"

#include <glm/geometric.hpp>

#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/support/Log.h"
#include "round/CharacterController.h"

namespace korvath {

namespace {
constexpr float kArrivalHeight = 3;  // above the hero, so it drops back into view
}

void TeleportingFollower::Describe(Fields& fields) {
  Follower::Describe(fields);
  fields("_maxDistance", _maxDistance).Above(0);
  fields("_flash", _flash).Optional();
  fields("_whiteParticles", _whiteParticles).Optional();
}

void TeleportingFollower::Update() {
  CharacterController* owner = Owner();
  if (!owner) {
    Log::Error("Owner is not set for follower!");
    return;
  }
  const glm::vec3 at = GetTransform().Position();
  // The distance takes in depth as well as x and y, and a follower at exactly _maxDistance is left
  // alone.
  if (glm::distance(at, owner->GetTransform().Position()) <= _maxDistance) return;
  if (IsFollowing())
    Teleportation();
  else
    GetGameObject().SetActive(false);
}

void TeleportingFollower::Teleportation() {
  if (CharacterController* owner = Owner())
    GetTransform().SetPosition(owner->GetTransform().Position() + glm::vec3(0, kArrivalHeight, 0));
  // While stopped, JumpingFollower skips its run and dash, so no old speed is written back to the
  // body.
  SetIsStopped(true);
  if (_flash)
    if (auto* animator = _flash->GetComponent<Animator>()) animator->Play("Flash", true);
  if (_whiteParticles) _whiteParticles->Play();
}

}  // namespace korvath
