/*
 * Counts the hero's blows against a block and breaks it when none are left. Each contact is sorted
 * by its normal into a side blow, which counts only during a dash, or a strike from below; both go
 * through Hit, which calls DestroyBoulder below one hit point. _isHited marks the broken state and
 * keeps the block from breaking twice.
 */
#include "level/BoulderScript.h"

#include "core/ExtentionMethods.h"
#include "core/Layers.h"
#include "core/data/GameDataSettings.h"
#include "level/BoulderPartScript.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "round/CharacterController.h"
#include "round/GameController.h"
#include "round/GameplayCamera.h"

namespace korvath {

KORVATH_COMPONENT(BoulderScript);

void BoulderScript::Describe(Fields& fields) {
  fields("_hitPoints", _hitPoints).AtLeast(1);
  fields("_hitSound", _hitSound).Optional();
  fields("_flashAnimator", _flashAnimator).Optional();
  fields("_solid", _solid).Optional();
  fields("_boulderParts", _boulderParts);
}

void BoulderScript::Start() {
  if (_solid) _solid->SetActive(_hitPoints > 1);
  _audioSource = GetComponent<AudioSource>();
}

void BoulderScript::OnCollisionEnter2D(const Collision2D& collision) {
  if (collision.layer != Layer::Hero) return;
  for (const ContactPoint2D& contact : collision.contacts) {
    // Tested for each contact, because an earlier one in the same collision may have broken the
    // boulder.
    if (_isHited) return;
    const glm::vec2 normal = contact.normal;
    // The exact zero tests leave out slanted contacts: a normal of (0.7, 0.7) at a corner counts
    // as neither kind of blow.
    if (normal.x > 0 && normal.y == 0) {
      const CharacterController* hero = GameController::PlayerCharacter();
      if (hero && hero->IsDashing) Hit(true);
    } else if (normal.x == 0 && normal.y > 0) {
      Hit(false);
    }
  }
}

// A dash into the side shakes the view and, while the boulder holds, throws the hero back; a strike from below
// does neither.
void BoulderScript::Hit(bool fromTheSide) {
  --_hitPoints;
  if (fromTheSide) GameplayCamera::Shake();
  if (!GameData::Settings::IsSoundsTurnedOff() && _audioSource && _hitSound) _audioSource->PlayOneShot(*_hitSound);
  if (_flashAnimator) _flashAnimator->Play("Flash", true);
  // With 3 hit points the first blow leaves 2, the second leaves 1 and hides _solid, and the third
  // leaves 0 and breaks the block.
  if (_hitPoints == 1 && _solid) _solid->SetActive(false);
  if (_hitPoints < 1) {
    DestroyBoulder();
  } else if (fromTheSide) {
    if (CharacterController* hero = GameController::PlayerCharacter()) hero->Bump();
  }
}

void BoulderScript::DestroyBoulder() {
  if (_isHited) return;
  if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->SetEnabled(false);
  if (auto* box = GetComponent<BoxCollider2D>()) box->SetEnabled(false);
  // Set before Destroyed is raised, so a listener that calls DestroyBoulder again returns at once.
  _isHited = true;
  // With its box off nothing would hold the block up, so the body stops reacting to gravity.
  if (auto* body = GetComponent<Rigidbody2D>()) body->SetIsKinematic(true);
  for (const Ref<BoulderPartScript>& part : _boulderParts) {
    if (!part) continue;
    part->SetRigidBody();
    // Forces do not move a kinematic body, so the piece has to be dynamic before Shot pushes it.
    if (auto* body = part->GetComponent<Rigidbody2D>()) body->SetIsKinematic(false);
    part->Shot();
  }
  ExtentionMethods::SafeInvoke(Destroyed, *this);
}

}  // namespace korvath
