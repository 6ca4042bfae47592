/*
 * Passes frame ends and pause changes to the audio device through one static instance, removed
 * before adding so repeated installs keep one.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioDevice.h"
#include "platform/scene/FrameLoop.h"

namespace korvath {

void AudioSystem::Install() {
  static AudioSystem system;
  FrameLoop::Remove(system);
  FrameLoop::Add(system);
}

void AudioSystem::EndOfFrame() { AudioDevice::Update(); }
void AudioSystem::OnPause(bool paused) { AudioDevice::Suspend(paused); }

}  // namespace korvath
