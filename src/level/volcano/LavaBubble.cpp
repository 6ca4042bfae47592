/*
 * The bubble moves itself by its transform each frame until its trigger meets an object named
 * "Roof", then Blast hands the splash over to the particle object and destroys the bubble.
 */
#include "level/volcano/LavaBubble.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace korvath {

KORVATH_COMPONENT(LavaBubble);

namespace {
constexpr int kBurst = 100;
constexpr float kBurstLife = 2;  // the splash outlives the bubble
}  // namespace

void LavaBubble::Describe(Fields& fields) {
  fields("_hoverSpeed", _hoverSpeed);
  fields("_particles", _particles).Optional();
}

void LavaBubble::Update() {
  Transform& transform = GetTransform();
  glm::vec3 at = transform.Position();
  // Scaling by the frame time keeps the speed in units per second: 1.5 over a frame of 0.02 s
  // lifts it by 0.03.
  at.y += _hoverSpeed * Time::DeltaTime();
  transform.SetPosition(at);
}

void LavaBubble::OnTriggerEnter2D(Collider2D& other) {
  if (other.GetGameObject().Name() == "Roof") Blast();
}

void LavaBubble::Blast() {
  if (ParticleSystem* particles = _particles.Get()) {
    particles->Emit(kBurst);
    // Detached first, since a child would be destroyed together with the bubble; on its own it
    // needs its own timed Destroy.
    particles->GetTransform().SetParent(nullptr, true);
    Destroy(particles->GetGameObject(), kBurstLife);
  }
  Destroy(GetGameObject());
}

}  // namespace korvath
