/*
 * Start pushes the piece if it has a Rigidbody2D and books its removal in either case, so a piece
 * without a body still disappears.
 */
#include "arsenal/weapons/WastedWeapon.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Random.h"

namespace korvath {

KORVATH_COMPONENT(WastedWeapon);

void WastedWeapon::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_verticalForce", _verticalForce);
  fields("_lifetime", _lifetime).Above(0);
}

void WastedWeapon::Start() {
  if (auto* body = GetComponent<Rigidbody2D>()) {
    // The sideways push goes either way, the upward one is scaled by the field: 300 gives between
    // 300 and 600.
    body->AddForce({static_cast<float>(Random::Range(-300, 300)), Random::Range(_verticalForce, 2 * _verticalForce)});
    body->AddTorque(static_cast<float>(Random::Range(-500, 500)));
  }
  Destroy(GetGameObject(), _lifetime);
}

}  // namespace korvath
