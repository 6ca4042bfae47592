/*
 * Places a hole and a burst of splinters at the height where the hero entered, then plays the
 * crash unless sounds are off. It keeps no latch, so each entry of the hero runs it again.
 */
#include "level/props/BuildingWallCollider.h"

#include "core/Layers.h"
#include "core/data/GameDataSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace korvath {

KORVATH_COMPONENT(BuildingWallCollider);

namespace {
constexpr float kHighestHole = 0.84f;  // the hole's local height at the most, under the wall's top
constexpr int kSplinters = 50;
}  // namespace

void BuildingWallCollider::Describe(Fields& fields) {
  fields("_particles", _particles);
  fields("_wallHole", _wallHole).Optional();
}

void BuildingWallCollider::OnTriggerEnter2D(Collider2D& other) {
  // Without particles nothing happens at all: no hole and no sound either.
  if (other.GetGameObject().Layer() != Layer::Hero || !_particles) return;
  const float heroY = other.GetTransform().Position().y;
  Transform& particles = _particles->GetTransform();
  if (GameObject* hole = _wallHole.Get()) {
    hole->SetActive(true);
    Transform& at = hole->GetTransform();
    at.SetPosition({at.Position().x, heroY, at.Position().z});
    // The burst first takes the hole's whole world position, so the two coincide before the height
    // limit is applied.
    particles.SetPosition(at.Position());
    // The limit is in local space: a local height of 1.2 is pulled down to 0.84, while 0.5 stays.
    // The burst is limited in its own local space, so it stays on the hole only if both share a
    // parent frame.
    if (at.LocalPosition().y > kHighestHole) {
      at.SetLocalPosition({at.LocalPosition().x, kHighestHole, at.LocalPosition().z});
      particles.SetLocalPosition({particles.LocalPosition().x, kHighestHole, particles.LocalPosition().z});
    }
  } else {
    particles.SetPosition({particles.Position().x, heroY, particles.Position().z});
  }
  _particles->Emit(kSplinters);
  if (auto* source = GetComponent<AudioSource>(); source && !GameData::Settings::IsSoundsTurnedOff()) source->Play();
}

}  // namespace korvath
