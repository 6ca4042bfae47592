#include "enemies/deaths/DefaultDeathEffect.h"

#include "enemies/BloodManagerScript.h"
#include "enemies/Monster.h"
#include "enemies/ParticlesManager.h"
#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/support/Random.h"
#include "round/CharacterController.h"
#include "round/GameController.h"

namespace korvath {

KORVATH_COMPONENT(DefaultDeathEffect);

namespace {
constexpr int kWhiteCount = 20;
constexpr int kBloodCount = 30;
constexpr float kGravityScale = 3;
constexpr float kThrowUp = 200;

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
    if (monster && monster->FatalityObj) monster->FatalityObj->SetActive(true);
  }
  if (monster && monster->FlashAnimator()) monster->FlashAnimator()->Play("Flash", true);
  if (BoxCollider2D* box = BoxCollider()) box->SetIsTrigger(true);
  Rigidbody2D* body = Rigidbody();
  if (body) {
    body->SetFreezeRotation(false);
    if (body->IsKinematic()) body->SetIsKinematic(false);
    body->SetGravityScale(kGravityScale);
  }
  if (korvath::Animator* animator = Animator()) animator->SetBool("Pushing", false);
  if (body) {
    body->SetVelocity({0, 0});
    body->AddTorque(static_cast<float>(Random::Range(-700, 700)));
    body->AddForce({static_cast<float>(Random::Range(200, 400)), kThrowUp});
  }
}

}  // namespace korvath
