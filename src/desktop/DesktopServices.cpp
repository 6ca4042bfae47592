#include "desktop/DesktopServices.h"

#include "desktop/DesktopSettings.h"
#include "desktop/LinksStandIn.h"
#include "desktop/LocalServer.h"
#include "desktop/NotificationsStandIn.h"
#include "desktop/PermissionsStandIn.h"
#include "desktop/PromotionStandIn.h"
#include "desktop/PublisherStandIn.h"
#include "desktop/RecordingStandIn.h"
#include "desktop/SignInStandIn.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/System.h"

namespace korvath {

namespace {

// Commit runs in every frame, also while a service's view holds the game.
class StandInsSystem final : public System {
 public:
  void Commit() override { DesktopServices::Frame(); }
};

// One object for the whole process, so that Remove names the very system that Add joined.
StandInsSystem& TheSystem() {
  static StandInsSystem system;
  return system;
}

}  // namespace

void DesktopServices::Install() {
  PublisherStandIn::Install(DesktopSettings::Current());
  NotificationsStandIn::Install();
  PermissionsStandIn::Install();
  LinksStandIn::Install();
  PromotionStandIn::Install();
  RecordingStandIn::Install();
  SignInStandIn::Install(DesktopSettings::Current());
  LocalServer::Install(DesktopSettings::Current().serverAddress);
  // Removed before it is added, so that a second Install does not leave it in the loop twice.
  FrameLoop::Remove(TheSystem());
  FrameLoop::Add(TheSystem());
}

void DesktopServices::Uninstall() {
  FrameLoop::Remove(TheSystem());
  LocalServer::Uninstall();
  SignInStandIn::Uninstall();
  RecordingStandIn::Uninstall();
  PromotionStandIn::Uninstall();
  LinksStandIn::Uninstall();
  PermissionsStandIn::Uninstall();
  NotificationsStandIn::Uninstall();
  PublisherStandIn::Uninstall();
}

void DesktopServices::Frame() { NotificationsStandIn::Frame(); }

}  // namespace korvath
