#include "enemies/deaths/GhostSkeletonDeathEffect.h"

#include "enemies/ParticlesManager.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace korvath {

KORVATH_COMPONENT(GhostSkeletonDeathEffect);

namespace {
constexpr int kCubes = 20;
}

void GhostSkeletonDeathEffect::Describe(Fields& fields) {
  DeathEffect::Describe(fields);
  fields("_body", _body).Optional();
}

void GhostSkeletonDeathEffect::Apply(GameObject*, DeathType) {
  if (ParticlesManager* particles = ParticlesManager::Instance()) particles->GhostCubes(GetTransform().Position(), kCubes);
  Vanish(false);
  if (_body) _body->SetActive(false);
}

}  // namespace korvath
