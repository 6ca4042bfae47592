/*
 * Throws all knives of the current level's row in one Use, each placed relative to the same hero
 * position. Each knife is told that the hero is its source. The class also replaces the base Drop
 * with one that repeats it for several pieces.
 */
#include "arsenal/weapons/Knives.h"

#include "arsenal/projectiles/ThrowingKnifeShellScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/CharacterController.h"

namespace korvath {

KORVATH_COMPONENT(Knives);

namespace {
constexpr int kDebrisPieces = 3;
}

void Knives::LevelParameters::KnifeData::Describe(Fields& fields) {
  fields("_offset", _offset);
  fields("_shell", _shell);
}

// An empty list is accepted here; Use then throws nothing but still plays the sound.
void Knives::LevelParameters::Describe(Fields& fields) { fields("_knivesData", _knivesData); }

void Knives::Describe(Fields& fields) {
  Weapon::Describe(fields);
  fields("_levelParameters", _levelParameters).NotEmpty();
  fields("_audioSource", _audioSource).Optional();
}

void Knives::Use() {
  CharacterController* owner = Owner();
  if (!owner || owner->StopShooting || Row() < 0) return;
  const glm::vec3 at = owner->GetTransform().Position();
  for (const LevelParameters::KnifeData& knife : _levelParameters.at(static_cast<size_t>(Row()))._knivesData) {
    // An entry without a shell is passed over and the rest of the fan still flies.
    if (!knife.Shell()) continue;
    ThrowingKnifeShellScript& shell = Instantiate(*knife.Shell(), at + knife.Offset());
    shell.SetSource(&owner->GetGameObject());
  }
  PlaySound(_audioSource.Get());
}

void Knives::Drop(glm::vec3 position) {
  // The Weapon:: prefix picks the base version; a plain Drop would call this override again
  // without end.
  for (int i = 0; i < kDebrisPieces; ++i) Weapon::Drop(position);
}

}  // namespace korvath
