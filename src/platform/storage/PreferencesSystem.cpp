/*
 * Passes the commit and quit calls on to Preferences::Commit, through one static instance that
 * Install removes from the frame loop before adding.
 */
#include "platform/storage/PreferencesSystem.h"

#include "platform/scene/FrameLoop.h"
#include "platform/storage/Preferences.h"

namespace korvath {

void PreferencesSystem::Install() {
  static PreferencesSystem system;
  FrameLoop::Remove(system);
  FrameLoop::Add(system);
}

void PreferencesSystem::Commit() { Preferences::Commit(); }
void PreferencesSystem::OnQuit() { Preferences::Commit(); }

}  // namespace korvath
