/*
 * Drops bombs when live monsters touch the balloon's trigger, spending one charge per drop and
 * waiting between drops. Both trigger hooks lead to TryDrop, which checks charges, wait and owner
 * before Attack spawns the bomb. A dash by the owner gives charges back. Drops, dashes and the end
 * of a wait each refresh the charge visualization, which is active only if CanBomb held at that
 * refresh.
 */
#include "arsenal/followers/AirBaloon.h"

#include <algorithm>

#include "arsenal/followers/FollowerTargets.h"
#include "arsenal/projectiles/BombProjectile.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "round/CharacterController.h"
#include "round/GameController.h"

namespace korvath {

KORVATH_COMPONENT(AirBaloon);

void AirBaloon::Describe(Fields& fields) {
  TeleportingFollower::Describe(fields);
  fields("_droppableBomb", _droppableBomb);
  fields("_maxChargesCount", _maxChargesCount).AtLeast(0);
  fields("_restorableChargesCount", _restorableChargesCount).AtLeast(0);
  fields("_bombDropThreshold", _bombDropThreshold).AtLeast(0);
  fields("_chargeVisualization", _chargeVisualization).Optional();
}

void AirBaloon::Awake() {
  TeleportingFollower::Awake();
  _currentChargesCount = _maxChargesCount;
  CharacterController::Dashed.Add(this, &AirBaloon::CharacterControllerOnDashedRecharge);
}

void AirBaloon::OnDestroy() {
  TeleportingFollower::OnDestroy();
  CharacterController::Dashed.Remove(this, &AirBaloon::CharacterControllerOnDashedRecharge);
  CoroutinesHolder::Stop(_visualizationTimer);
}

void AirBaloon::ResetPosition() {
  const CharacterController* hero = GameController::PlayerCharacter();
  if (!hero) return;
  // The balloon is placed 4 units right of and above the hero, but at its own fixed depth instead
  // of the hero's.
  const glm::vec3 at = hero->GetTransform().Position() + glm::vec3(4, 4, 0);
  GetTransform().SetPosition({at.x, at.y, kStartDepth});
}

bool AirBaloon::CanBomb() const { return _currentChargesCount > 0 && _nextBombDropTime < Time::Now(); }

void AirBaloon::CharacterControllerOnDashedRecharge(CharacterController& hero) {
  if (!IsOwner(hero)) return;
  // Capped at the maximum: with 2 of 3 charges left and 2 restorable, the result is 3.
  _currentChargesCount = std::min(_maxChargesCount, _currentChargesCount + _restorableChargesCount);
  UpdateVisualization();
}

void AirBaloon::UpdateVisualization() {
  if (_chargeVisualization) _chargeVisualization->SetActive(CanBomb());
}

void AirBaloon::OnTriggerEnter2D(Collider2D& other) { TryDrop(other); }
// Stay matters as well as enter: a monster that remains in the trigger is bombed again once the
// wait is over, while charges last.
void AirBaloon::OnTriggerStay2D(Collider2D& other) { TryDrop(other); }

void AirBaloon::TryDrop(Collider2D& other) {
  if (!CanBomb() || !Owner()) return;  // a balloon waiting by the start holds its bombs
  if (Monster* monster = FollowerTargets::LiveMonsterOf(other)) Attack(monster);
}

void AirBaloon::Attack(Monster*) {
  if (_droppableBomb) {
    BombProjectile& bomb = Instantiate(*_droppableBomb, GetTransform().Position());
    if (CharacterController* owner = Owner()) bomb.SetupExplosion(*owner, {0});
  }
  // The wait and the charge count are updated before the refresh, because CanBomb reads both.
  _nextBombDropTime = Time::Now() + _bombDropThreshold;
  --_currentChargesCount;
  UpdateVisualization();
  Ref<AirBaloon> self(this);
  // Time passing raises no event, so this timer shows the visualization again if charges remain.
  // The Ref is tested because the balloon may be gone by then.
  CoroutinesHolder::AfterSeconds(_visualizationTimer, _bombDropThreshold, [self] {
    if (self) self->UpdateVisualization();
  });
}

}  // namespace korvath
