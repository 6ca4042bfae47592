#include "enemies/deaths/SkeletonDeathEffect.h"

#include "enemies/ParticlesManager.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace korvath {

KORVATH_COMPONENT(SkeletonDeathEffect);

namespace {
constexpr int kBlocks = 15;
}

void SkeletonDeathEffect::Describe(Fields& fields) {
  DeathEffect::Describe(fields);
  fields("_body", _body).Optional();
}

void SkeletonDeathEffect::Apply(GameObject*, DeathType) {
  if (ParticlesManager* particles = ParticlesManager::Instance())
    particles->WhiteBlocks(GetTransform().Position(), kBlocks);
  Vanish(false);
  if (_body) _body->SetActive(false);
}

}  // namespace korvath
