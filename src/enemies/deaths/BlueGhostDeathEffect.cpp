#include "enemies/deaths/BlueGhostDeathEffect.h"

#include "enemies/ParticlesManager.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace korvath {

KORVATH_COMPONENT(BlueGhostDeathEffect);

namespace {
constexpr int kCubes = 20;
}

void BlueGhostDeathEffect::Describe(Fields& fields) {
  DeathEffect::Describe(fields);
  fields("_body", _body).Optional();
}

void BlueGhostDeathEffect::Apply(GameObject*, DeathType) {
  if (ParticlesManager* particles = ParticlesManager::Instance()) particles->GhostBlueCubes(GetTransform().Position(), kCubes);
  Vanish(false);
  if (_body) _body->SetActive(false);
}

}  // namespace korvath
