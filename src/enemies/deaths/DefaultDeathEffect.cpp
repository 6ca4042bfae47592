/*
 * Chooses blood or white particles, plays the flash, then hands the body to Tumble for the throw.
 * The object is not hidden, so it stays in view as it falls.
 */
#include "enemies/deaths/DefaultDeathEffect.h"

#include "enemies/deaths/Tumble.h"

#include "enemies/BloodManagerScript.h"
#include "enemies/Monster.h"
#include "enemies/ParticlesManager.h"
#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/CharacterController.h"
#include "round/GameController.h"

namespace korvath {

KORVATH_COMPONENT(DefaultDeathEffect);

namespace {
constexpr int kWhiteCount = 20;
constexpr int kBloodCount = 30;
constexpr int kThrowUp = 200;

// True for a knife kill credited to a hero wearing one of the three listed helmets. A null source,
// or one without a CharacterController, gives false and so leaves blood on.
bool WhiteKnife(GameObject* source, DeathType deathType) {
  if (!source || deathType != DeathType::Knife) return false;
  const CharacterController* hero = source->GetComponent<CharacterController>();
  if (!hero) return false;
  return hero->Id == "viking_armor" || hero->Id == "santa_armor" || hero->Id == "penguin_armor";
}
}  // namespace

void DefaultDeathEffect::Apply(GameObject* source, DeathType deathType) {
  const glm::vec3 position = GetTransform().Position();
  korvath::Monster* monster = Monster();
  if (GameController::IsNoBlood || WhiteKnife(source, deathType)) {
    if (ParticlesManager* particles = ParticlesManager::Instance()) particles->WhiteParticles(position, kWhiteCount);
  } else {
    BloodManagerScript::BloodSpawn(kBloodCount, position);
    // The gore piece belongs to the blood branch and stays hidden when the particles are white.
    if (monster && monster->FatalityObj) monster->FatalityObj->SetActive(true);
  }
  if (monster && monster->FlashAnimator()) monster->FlashAnimator()->Play("Flash", true);
  // Clears the bracing pose in case the monster died while preparing to jump.
  if (korvath::Animator* animator = Animator()) animator->SetBool("Pushing", false);
  // Both bounds for x are positive, so the body flies towards positive x; equal y bounds make the
  // lift exactly 200.
  Tumble(Rigidbody(), BoxCollider(), 200, 400, kThrowUp, kThrowUp);
}

}  // namespace korvath
