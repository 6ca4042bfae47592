/*
 * Ties the plugin answer queue to the frame loop through one static system.
 */
#include "platform/plugins/PluginSystem.h"

#include "platform/plugins/PluginBridge.h"
#include "platform/scene/FrameLoop.h"

namespace korvath {

void PluginSystem::Install() {
  static PluginSystem system;
  // Removed first so that a repeated Install does not list it twice.
  FrameLoop::Remove(system);
  FrameLoop::Add(system);
}

void PluginSystem::DeliverAnswers() { PluginBridge::DeliverAnswers(); }

}  // namespace korvath
