/*
 * Separates targets from movement: the round and world calls set target volumes, and Update glides
 * the tracks' real volumes towards them. World tracks are also started and stopped, while the two
 * base tracks only change volume here. UpdateState applies the music switch by disabling the
 * component, which halts the gliding, and by saving and zeroing volumes. Targets can still change
 * while muted, so the wanted mix is known when music returns.
 */
#include "round/MusicScript.h"

#include <array>
#include <utility>

#include "core/CoroutinesHolder.h"
#include "core/data/GameDataSettings.h"
#include "level/LevelController.h"
#include "level/WorldName.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/time/Time.h"

namespace korvath {

KORVATH_COMPONENT(MusicScript);

namespace {

bool InAdventureWorld() {
  const WorldName world = LevelController::CurrentWorldName().Value();
  return world == WorldName::Tropics || world == WorldName::Ghostland || world == WorldName::Downhill;
}

}  // namespace

void MusicScript::Describe(Fields& fields) {
  fields("_backgroundTrack", _backgroundTrack);
  fields("_melodicTrack", _melodicTrack);
  fields("_tropicsTrack", _tropicsTrack).Optional();
  fields("_ghostvilleTrack", _ghostvilleTrack).Optional();
  fields("_downhillTrack", _downhillTrack).Optional();
  fields("_backMaxVol", _backMaxVol).Range(0, 1);
  fields("_melodicMaxVol", _melodicMaxVol).Range(0, 1);
  fields("_melodicStartPoints", _melodicStartPoints).AtLeast(0);
}

void MusicScript::Start() {
  _melodicTargetVol = _melodicMaxVol;
  Instance = this;
  // UpdateState writes these saved volumes back when music is on, so they must be read from the
  // tracks first; otherwise both would start at 0.
  _previousMelodicVolume = _melodicTrack->Volume();
  _previousBackgroundVolume = _backgroundTrack->Volume();
  UpdateState();
}

// Cancels the delayed stop that GameReset may have left pending.
void MusicScript::OnDestroy() { CoroutinesHolder::Stop(_stopTrackPointer); }

void MusicScript::Update() {
  const float step = Time::DeltaTime();
  Glide(*_backgroundTrack, _backTargertVol, kGlideRate, step);
  Glide(*_melodicTrack, _melodicTargetVol, kGlideRate, step);
  if (_tropicsTrack) Glide(*_tropicsTrack, _tropicsTargetVol, kWorldGlideRate, step);
  if (_ghostvilleTrack) Glide(*_ghostvilleTrack, _ghostvilleTargetVol, kWorldGlideRate, step);
  if (_downhillTrack) Glide(*_downhillTrack, _downhillTargetVol, kWorldGlideRate, step);
}

// Not clamped at the target: the volume settles within one step of it.
void MusicScript::Glide(AudioSource& track, float target, float rate, float step) {
  const float volume = track.Volume();
  if (volume < target)
    track.SetVolume(volume + rate * step);
  else if (volume > target)
    track.SetVolume(volume - rate * step);
}

void MusicScript::GameStart() {
  if (InAdventureWorld()) return;
  _backTargertVol = _backMaxVol;
  _melodicTargetVol = 0;
}

void MusicScript::GameOver() {
  // In Tropics and Ghostland the melody comes up here while the world track keeps its own target
  // until GameReset.
  if (LevelController::CurrentWorldName().Value() == WorldName::Downhill) return;
  _backTargertVol = 0;
  _melodicTargetVol = 0.8f * _melodicMaxVol;
}

void MusicScript::GameReset() {
  _backTargertVol = 0;
  _melodicTargetVol = 0.8f * _melodicMaxVol;
  _tropicsTargetVol = _ghostvilleTargetVol = _downhillTargetVol = 0;
  Ref<MusicScript> self(this);
  // One second is enough for the fade: a world track at 0.6, falling 0.6 a second, is about silent
  // by then.
  CoroutinesHolder::AfterSeconds(_stopTrackPointer, 1, [self] {
    if (!self) return;
    for (const Ref<AudioSource>& track : {self->_tropicsTrack, self->_ghostvilleTrack, self->_downhillTrack})
      if (track) track->Stop();
  });
}

void MusicScript::DistUpdate(int points) {
  // With the default of 60, point 61 is the first that can raise the target. Each call made while
  // the track is below its maximum adds 0.02, so ten of them add 0.2.
  if (InAdventureWorld() || points <= _melodicStartPoints) return;
  if (_melodicTrack->Volume() < _melodicMaxVol) _melodicTargetVol += 0.02f;
}

void MusicScript::TropicsStart() {
  _backTargertVol = _melodicTargetVol = _ghostvilleTargetVol = 0;
  // Set even when muted: UpdateState later looks for a target above 0 to decide which track to
  // start.
  _tropicsTargetVol = kWorldTrackVolume;
  if (_tropicsTrack) StartWorldTrack(*_tropicsTrack);
}

void MusicScript::GhostvilleStart() {
  _backTargertVol = _melodicTargetVol = _tropicsTargetVol = 0;
  _ghostvilleTargetVol = kWorldTrackVolume;
  if (_ghostvilleTrack) StartWorldTrack(*_ghostvilleTrack);
}

void MusicScript::DownhillStart() {
  _melodicTargetVol = _backTargertVol = _tropicsTargetVol = 0;
  _downhillTargetVol = kWorldTrackVolume;
  if (_downhillTrack) StartWorldTrack(*_downhillTrack);
}

void MusicScript::StartWorldTrack(AudioSource& track) {
  // A stop still pending from GameReset would otherwise silence the track just entered.
  CoroutinesHolder::Stop(_stopTrackPointer);
  if (!GameData::Settings::IsMusicTurnedOff()) track.Play();  // else UpdateState starts it when music comes on
}

std::array<std::pair<AudioSource*, float>, 3> MusicScript::WorldTracks() const {
  return {{{_tropicsTrack.Get(), _tropicsTargetVol},
           {_ghostvilleTrack.Get(), _ghostvilleTargetVol},
           {_downhillTrack.Get(), _downhillTargetVol}}};
}

void MusicScript::UpdateState() {
  const bool musicOn = !GameData::Settings::IsMusicTurnedOff();
  // While the component is disabled Update doesn't run, so nothing glides the zeroed volumes back
  // up.
  SetEnabled(musicOn);
  if (musicOn) {
    _melodicTrack->SetVolume(_previousMelodicVolume);
    _backgroundTrack->SetVolume(_previousBackgroundVolume);
    // The world's own track, entered while muted, starts now and glides up from silence.
    for (auto [track, target] : WorldTracks())
      if (track && target > 0 && !track->IsPlaying()) {
        track->SetVolume(0);
        track->Play();
      }
  } else {
    // Must come before the zeroing, or there would be no volume left to restore.
    _previousMelodicVolume = _melodicTrack->Volume();
    _previousBackgroundVolume = _backgroundTrack->Volume();
    _melodicTrack->SetVolume(0);
    _backgroundTrack->SetVolume(0);
    // The switch silences the world's own track too; gliding brings it back when music is on again.
    for (auto [track, target] : WorldTracks())
      if (track) track->SetVolume(0);
  }
}

}  // namespace korvath
