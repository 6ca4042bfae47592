#include "enemies/HelmScript.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/support/Random.h"

namespace korvath {

KORVATH_COMPONENT(HelmScript);

namespace {
constexpr float kLifeAfterKnockOff = 3;
}

void HelmScript::Start() {
  _rigidbody = GetComponent<Rigidbody2D>();
  if (_rigidbody) _rigidbody->SetCenterOfMass({0, 0.66f});
}

void HelmScript::KnockOff() {
  GetTransform().SetParent(nullptr, true);
  if (!_rigidbody) {
    // A helmet authored without a body of its own rides on the orc's; it gets one when it flies off.
    _rigidbody = &GetGameObject().AddComponent<Rigidbody2D>();
    _rigidbody->SetCenterOfMass({0, 0.66f});
  }
  {
    _rigidbody->SetIsKinematic(false);
    _rigidbody->AddTorque(static_cast<float>(Random::Range(-700, 700)));
    _rigidbody->AddForce({static_cast<float>(Random::Range(-600, 600)), 650});
  }
  Destroy(GetGameObject(), kLifeAfterKnockOff);
}

}  // namespace korvath
