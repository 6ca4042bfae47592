/*
 * Throws the object once at the start, then counts its time up and destroys it when its random
 * life is over.
 */
#include "level/props/DustScript.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Random.h"
#include "platform/time/Time.h"

namespace korvath {

KORVATH_COMPONENT(DustScript);

void DustScript::Describe(Fields& fields) { fields("VertForce", VertForce).AtLeast(0); }

void DustScript::Start() {
  LifeTime = Random::Range(0.2f, 0.5f);
  // The upward push lies between VertForce and twice that, 100 to 200 by default; Describe's lower
  // bound of zero keeps it from pointing down.
  if (auto* body = GetComponent<Rigidbody2D>())
    body->AddForce({static_cast<float>(Random::Range(-300, 300)), Random::Range(VertForce, VertForce * 2)});
}

void DustScript::Update() {
  LifeTimer += Time::DeltaTime();
  if (LifeTimer > LifeTime) Destroy(GetGameObject());
}

}  // namespace korvath
