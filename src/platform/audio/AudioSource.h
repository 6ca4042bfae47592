#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

/// Plays a clip in 2D: no position, no falloff. Volume (0 to 1) and pitch (above 0; 2 is an octave up) apply at
/// once, also to a sound already playing. With `_playOnAwake` the clip starts whenever the component is enabled;
/// disabling it stops its sounds, one-shots included.
///
/// One-shots play alongside the clip, each to its end, at this source's volume and pitch; they do not loop.
class AudioSource final : public Component {
 public:
  void Describe(Fields& fields) override;

  AudioClip* Clip() const { return _clip.Get(); }
  void SetClip(AudioClip* clip);
  float Volume() const { return _volume; }
  void SetVolume(float volume);
  float Pitch() const { return _pitch; }
  void SetPitch(float pitch);
  bool Loop() const { return _loop; }
  void SetLoop(bool loop);
  /// A muted source goes on playing, silently; one-shots asked for meanwhile are not played.
  bool Mute() const { return _mute; }
  void SetMute(bool mute);
  bool PlayOnAwake() const { return _playOnAwake; }
  void SetPlayOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }

  /// Plays the clip from its start (again, if it was playing).
  void Play();
  void Stop();
  /// The clip is playing (one-shots aside); also while the listener holds it paused.
  bool IsPlaying() const;
  void PlayOneShot(AudioClip& clip, float volumeScale = 1);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// The voice this source plays on, while the device has not taken it back; else 0.
  unsigned Voice();
  void Apply();

  Ref<AudioClip> _clip;
  float _volume = 1;
  float _pitch = 1;
  bool _loop = false;
  bool _mute = false;
  bool _playOnAwake = true;

  unsigned _voice = 0;
};

}  // namespace korvath
