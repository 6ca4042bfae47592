/*
 * Keeps the listener's volume and pause in one static record and passes them on to AudioDevice,
 * which retains them across a change of device.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioDevice.h"

namespace korvath {
namespace {

struct Ear {
  float volume = 1;
  bool paused = false;
};

Ear& State() {
  static Ear ear;
  return ear;
}

}  // namespace

float AudioListener::Volume() { return State().volume; }

void AudioListener::SetVolume(float volume) {
  if (std::isnan(volume)) return;  // OpenAL would refuse it
  // A volume of 2.5 is kept as 1, so Volume() returns what the device was given.
  State().volume = std::clamp(volume, 0.0f, 1.0f);
  AudioDevice::ApplyListenerVolume(State().volume);
}

bool AudioListener::Paused() { return State().paused; }

void AudioListener::SetPaused(bool paused) {
  State().paused = paused;
  AudioDevice::ApplyListenerPause(paused);
}

}  // namespace korvath
