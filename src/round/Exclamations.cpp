/*
 * Plays the hero's shouts and screams. Schedule starts a delayed shout, Exclamation checks the
 * hero again when the delay is over, and a successful check opens a cooldown during which new
 * requests are dropped. Screams skip both the delay and the cooldown.
 */
#include "round/Exclamations.h"

#include "core/CoroutinesHolder.h"
#include "core/data/GameDataSettings.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/support/Random.h"
#include "round/CharacterController.h"

namespace korvath {

KORVATH_COMPONENT(Exclamations);

namespace {
constexpr float kShoutSpeed = 20;  // units a second: only a hero racing along shouts
}

void Exclamations::Describe(Fields& fields) {
  fields("_exclamTimeout", _exclamTimeout).AtLeast(0);
  fields("_exclamCooldown", _exclamCooldown).AtLeast(0);
  fields("_exclamSounds", _exclamSounds);
  fields("_screamSounds", _screamSounds);
}

void Exclamations::Start() {
  Instance = this;
  _audioSource = GetComponent<AudioSource>();
}

void Exclamations::OnDestroy() { CoroutinesHolder::Stop(_pointer); }

void Exclamations::Schedule(CharacterController& hero) {
  if (_isCooldown) return;
  _character = &hero;
  Ref<Exclamations> self(this);
  CoroutinesHolder::AfterRealSeconds(_pointer, _exclamTimeout, [self] {
    if (self) self->Exclamation();
  });
}

void Exclamations::Exclamation() {
  const CharacterController* hero = _character.Get();
  // The speed is judged now, not when the shout was scheduled: a hero at 16 then and 21 now
  // shouts, while one at 18 stays silent and starts no cooldown.
  if (!hero || hero->IsDead || !hero->Rigidbody || hero->Rigidbody->Velocity().x < kShoutSpeed) return;
  PlayRandom(_exclamSounds);
  _isCooldown = true;  // also when the sounds are off, so a muted player hears no burst when unmuting
  Ref<Exclamations> self(this);
  // Not tied to _pointer, so Stop cancels a waiting shout but leaves a running cooldown alone.
  CoroutinesHolder::Instance().AfterSeconds(_exclamCooldown, [self] {
    if (self) self->_isCooldown = false;
  });
}

void Exclamations::Scream() { PlayRandom(_screamSounds); }

void Exclamations::Stop() { CoroutinesHolder::Stop(_pointer); }

void Exclamations::PlayRandom(const std::vector<Ref<AudioClip>>& clips) {
  if (GameData::Settings::IsSoundsTurnedOff() || clips.empty() || !_audioSource) return;
  // The upper bound must be exclusive, since the result is used directly as an index.
  if (AudioClip* clip = clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))].Get())
    _audioSource->PlayOneShot(*clip);
}

}  // namespace korvath
