/*
 * Switches a companion between waiting and following in answer to game events. Awake subscribes to
 * round starts and world changes and then disables the component; a round start calls MoveOut on
 * the one whose type is selected, and a change to Downhill puts it back to waiting. The dash
 * subscription lasts only from MoveOut to that return or to destruction, and _isDashHooked records
 * whether it is in place.
 */
#include "arsenal/followers/Follower.h"

#include "arsenal/weapons/WeaponType.h"
#include "core/data/GameDataFollowers.h"
#include "core/data/GameDataSettings.h"
#include "enemies/Monster.h"
#include "level/DayNightSpritesController.h"
#include "level/LevelController.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "round/CharacterController.h"
#include "round/GameController.h"
#include "round/GameplayCamera.h"

namespace korvath {

void Follower::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_followerType", _followerType);
  fields("_damage", _damage).AtLeast(0);
  fields("_hitSound", _hitSound).Optional();
}

void Follower::Awake() {
  if (!GetComponent<DayNightSpritesController>()) GetGameObject().AddComponent<DayNightSpritesController>();
  _isStopped = true;
  _audioSource = GetComponent<AudioSource>();
  GameController::RoundStarted.Add(this, &Follower::GameControllerOnRoundStarted);
  LevelController::CurrentWorldName().Changed.Add(this, &Follower::CurrentWorldNameOnChanged);
  // Waiting means disabled, but the subscriptions above stay, and through them a round start can
  // wake the follower.
  SetEnabled(false);
}

void Follower::OnDestroy() {
  if (_isDashHooked) CharacterController::Dashed.Remove(this, &Follower::CharacterControllerOnDashed);
  GameController::RoundStarted.Remove(this, &Follower::GameControllerOnRoundStarted);
  LevelController::CurrentWorldName().Changed.Remove(this, &Follower::CurrentWorldNameOnChanged);
}

void Follower::GameControllerOnRoundStarted() {
  if (GameData::Followers::SelectedFollowerType().Value() == _followerType) MoveOut();
}

void Follower::CurrentWorldNameOnChanged(WorldName world) {
  // Downhill is the only world that sends followers back to waiting; a change to another leaves
  // them running.
  if (world != WorldName::Downhill) return;
  SetEnabled(false);
  // With no owner, IsOwner is false for every hero until the next MoveOut.
  _owner = {};
  if (_isDashHooked) CharacterController::Dashed.Remove(this, &Follower::CharacterControllerOnDashed);
  _isDashHooked = false;
  _isFollowing = false;
  _isStopped = true;
}

void Follower::MoveOut() {
  SetEnabled(true);
  // The hero is fetched anew at each call, so a follower that is already out switches to the
  // current one.
  _owner = GameController::PlayerCharacter();
  // MoveOut may run again while the hook is still in place; the flag keeps it to one subscription,
  // so a dash is not counted twice. The handler is virtual, so the pointer reaches a kind's own
  // override.
  if (!_isDashHooked) CharacterController::Dashed.Add(this, &Follower::CharacterControllerOnDashed);
  _isDashHooked = true;
  _isFollowing = true;
  _isStopped = false;
}

void Follower::SetOwner(CharacterController* owner) { _owner = owner; }

bool Follower::IsOwner(const CharacterController& hero) const { return _owner && _owner.Get() == &hero; }

void Follower::CharacterControllerOnDashed(CharacterController& hero) {
  // A dash ends a stop only for this follower's own hero, and only while it is following.
  if (IsOwner(hero) && _isFollowing) _isStopped = false;
}

// A null or dead monster takes no damage, but the sound and the camera shake still come.
void Follower::Attack(Monster* monster) {
  if (_hitSound && _audioSource && !GameData::Settings::IsSoundsTurnedOff()) _audioSource->PlayOneShot(*_hitSound);
  if (monster && !monster->IsDead) monster->ReceiveDamage(&GetGameObject(), WeaponType::None, _damage);
  GameplayCamera::Shake();
}

}  // namespace korvath
