#pragma once
#include <cstdint>
#include <string>

#include "platform/scene/Object.h"

namespace korvath {

struct PcmSound;

/// The sound output and its voices: one OpenAL context on the default device, on a loopback device that mixes
/// only when asked (tests and the playtest hear the mix through `Render`), or on nothing (the game runs
/// silent). Every OpenAL name is made and freed here, so closing the device frees them all; holders compare
/// `Generation()` to notice that theirs are gone.
///
/// Voices are OpenAL sources set up for 2D: relative to the listener, no falloff. A voice is claimed by an owner
/// (a sound source) while it plays; `Update` takes back, once a frame, every voice that has stopped, so that the
/// number of voices is the number of sounds playing, not of sources in the scene. Owners check `Owns` before
/// they touch their voice again.
///
/// A voice plays either a buffer, decoded whole, or a stream: a file decoded a little ahead of what is heard,
/// into a few buffers that `Update` refills, so that a long sound (music) never lies decoded in memory.
class AudioDevice {
 public:
  enum class Mode { Closed, Speakers, Loopback, Silent };

  /// The default device; without one, silent, with one info line.
  static void Open();
  /// A device that mixes stereo 16-bit samples at `rate` only inside `Render`.
  static bool OpenLoopback(int rate = 44100);
  static void Close();
  static Mode GetMode();
  /// Whether sound is being made (speakers or loopback).
  static bool Audible();
  /// Bumped by every open and close.
  static int Generation();

  /// Mixes `frames` stereo frames into `samples` (loopback only; silence otherwise).
  static void Render(int16_t* samples, int frames);
  static int LoopbackRate();

  /// An OpenAL buffer holding `sound`; 0 when not audible.
  static unsigned CreateBuffer(const PcmSound& sound);
  /// A voice for `owner`; 0 when none can be had (no device, or every voice busy).
  static unsigned Claim(ObjectId owner);
  /// Whether `voice` is still `owner`'s (it has not been taken back since it was claimed).
  static bool Owns(unsigned voice, ObjectId owner);
  /// Stops `voice` and takes it back.
  static void Release(unsigned voice);
  static int VoicesClaimed();
  /// What `voice` plays (0: nothing), how loud (0 to 1), at what pitch (above 0) and whether it loops.
  static void SetBuffer(unsigned voice, unsigned buffer);
  /// Makes `voice` play the file at `path` as a stream, from its start; false (and nothing to play) when the
  /// file cannot be played. `SetBuffer` ends it.
  static bool SetStream(unsigned voice, const std::string& path);
  static void SetParameters(unsigned voice, float gain, float pitch, bool loop);
  /// Plays `voice` from its start, or leaves it paused to resume with the listener when the listener is paused.
  static void Start(unsigned voice);
  static void Halt(unsigned voice);
  static bool IsPlaying(unsigned voice);  // a voice held by the listener's pause counts as playing

  static void PlayOneShot(unsigned buffer, float gain, float pitch, ObjectId owner);
  static void StopOneShots(ObjectId owner);
  static int OneShotsPlaying();

  /// Tops up the streams and takes finished voices back; once a frame.
  static void Update();
  /// Stops all output while the application is paused (minimised), and starts it again.
  static void Suspend(bool suspended);

  // For AudioListener.
  static void ApplyListenerVolume(float volume);
  static void ApplyListenerPause(bool paused);
};

}  // namespace korvath
