/*
 * Gives the jumping follower a sword, a facing and a resting place by the tower. MoveOut shows the
 * sword and mirrors the body and expressions, and a trigger contact with a monster goes to Attack,
 * which runs the inherited attack before it plays the sword's swing.
 */
#include "arsenal/followers/Princess.h"

#include "arsenal/followers/FollowerTargets.h"
#include "level/tower/HeroTower.h"
#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace korvath {

KORVATH_COMPONENT(Princess);

namespace {
// A negative x scale mirrors the art left to right; both axes are at nine tenths of full size.
constexpr glm::vec2 kFacingRun{-0.9f, 0.9f};
constexpr glm::vec2 kBesideTowerTop{0.7f, 0};
}  // namespace

void Princess::Describe(Fields& fields) {
  JumpingFollower::Describe(fields);
  fields("_sword", _sword);
  fields("_body", _body);
  fields("_expressionsHolder", _expressionsHolder);
}

void Princess::MoveOut() {
  JumpingFollower::MoveOut();
  if (_sword) _sword->SetActive(true);
  if (_body) _body->GetTransform().SetLocalScale(kFacingRun);
  if (_expressionsHolder) _expressionsHolder->GetTransform().SetLocalScale(kFacingRun);
}

void Princess::ResetPosition() {
  const HeroTower* tower = HeroTower::Current();
  const Transform* top = tower ? tower->CameraTargetTransform() : nullptr;
  // With no tower, or a tower without a camera target, she stays where she is.
  if (!top) return;
  const glm::vec3 at = top->Position();
  GetTransform().SetPosition({at.x + kBesideTowerTop.x, at.y + kBesideTowerTop.y, kStartDepth});
}

void Princess::OnTriggerEnter2D(Collider2D& other) {
  // A dead monster still gets the swing: the sound, the shake and the spin, without damage.
  if (Monster* monster = FollowerTargets::MonsterOf(other)) Attack(monster);
}

void Princess::Attack(Monster* monster) {
  JumpingFollower::Attack(monster);
  if (_sword)
    if (auto* animator = _sword->GetComponent<Animator>()) animator->Play("Rotate", true);
}

}  // namespace korvath
