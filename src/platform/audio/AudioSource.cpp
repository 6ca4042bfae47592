/*
 * Drives one device voice for the clip and leaves one-shots to voices the device claims for them.
 * Play claims or reuses the voice, loads it, applies the settings and starts it; the setters store
 * a value and push it through Apply. Since the device reclaims stopped voices, the stored handle
 * is checked against this source's id before use.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioDevice.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"

namespace korvath {

KORVATH_COMPONENT(AudioSource);

namespace {

constexpr float kLowestPitch = 0.01f;  // OpenAL refuses 0

// NaN is caught first because clamp and max would let it through.
float SafeVolume(float volume) { return std::isnan(volume) ? 0 : std::clamp(volume, 0.0f, 1.0f); }
float SafePitch(float pitch) { return std::isnan(pitch) ? 1 : std::max(pitch, kLowestPitch); }

}  // namespace

void AudioSource::Describe(Fields& fields) {
  fields("_clip", _clip).Optional();
  fields("_volume", _volume).Range(0, 1);
  fields("_pitch", _pitch).Above(0);
  fields("_loop", _loop);
  fields("_mute", _mute);
  fields("_playOnAwake", _playOnAwake);
  fields.Message("Play", &AudioSource::Play);
  fields.Message("Stop", &AudioSource::Stop);
}

void AudioSource::SetClip(AudioClip* clip) {
  if (_clip.Get() == clip) return;
  Stop();
  _clip = clip;
}

void AudioSource::SetVolume(float volume) {
  _volume = SafeVolume(volume);
  Apply();
}

void AudioSource::SetPitch(float pitch) {
  _pitch = SafePitch(pitch);
  Apply();
}

void AudioSource::SetLoop(bool loop) {
  _loop = loop;
  Apply();
}

void AudioSource::SetMute(bool mute) {
  _mute = mute;
  Apply();
}

void AudioSource::Play() {
  AudioClip* clip = _clip.Get();
  if (!clip) return;
  unsigned voice = Voice();
  if (!voice) voice = _voice = AudioDevice::Claim(Id());
  if (!voice) return;
  // OpenAL refuses to change the buffer of a playing source, so a replay has to stop it first.
  AudioDevice::Halt(voice);
  if (clip->Streamed())
    AudioDevice::SetStream(voice, clip->Path());
  else
    AudioDevice::SetBuffer(voice, clip->Buffer());
  // Must follow the loading: the loop flag goes to the stream if the voice has one, otherwise to
  // the voice itself.
  Apply();
  AudioDevice::Start(voice);
}

void AudioSource::Stop() {
  AudioDevice::StopOneShots(Id());
  if (unsigned voice = Voice()) AudioDevice::Release(voice);
  _voice = 0;
}

bool AudioSource::IsPlaying() const { return AudioDevice::Owns(_voice, Id()) && AudioDevice::IsPlaying(_voice); }

void AudioSource::PlayOneShot(AudioClip& clip, float volumeScale) {
  if (_mute) return;
  // The product is clamped: volume 0.5 at scale 3 plays at 1. Later setter calls do not reach a
  // one-shot already started.
  AudioDevice::PlayOneShot(clip.Buffer(), SafeVolume(_volume * volumeScale), SafePitch(_pitch), Id());
}

void AudioSource::OnEnable() {
  if (_playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

unsigned AudioSource::Voice() {
  // The device takes a voice back once it stops, and may have handed it on since.
  if (!AudioDevice::Owns(_voice, Id())) _voice = 0;
  return _voice;
}

void AudioSource::Apply() {
  if (unsigned voice = Voice())
    AudioDevice::SetParameters(voice, _mute ? 0 : SafeVolume(_volume), SafePitch(_pitch), _loop);
}

}  // namespace korvath
