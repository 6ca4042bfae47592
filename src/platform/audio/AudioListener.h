#pragma once

namespace korvath {

/// The ear of the game: one global volume over every sound, and a global pause that holds every playing sound
/// where it is and lets it go on from there. Sounds started while paused wait at their start.
class AudioListener {
 public:
  static float Volume();
  /// 0 to 1; values outside are clamped.
  static void SetVolume(float volume);
  static bool Paused();
  static void SetPaused(bool paused);
};

}  // namespace korvath
