#include "desktop/DesktopServices.h"

#include "desktop/DesktopSettings.h"
#include "desktop/LinksStandIn.h"
#include "desktop/NotificationsStandIn.h"
#include "desktop/PermissionsStandIn.h"
#include "desktop/PublisherStandIn.h"
#include "desktop/RecordingStandIn.h"

namespace korvath {

void DesktopServices::Install() {
  PublisherStandIn::Install(DesktopSettings::Current());
  NotificationsStandIn::Install();
  PermissionsStandIn::Install();
  LinksStandIn::Install();
  RecordingStandIn::Install();
}

void DesktopServices::Uninstall() {
  RecordingStandIn::Uninstall();
  LinksStandIn::Uninstall();
  PermissionsStandIn::Uninstall();
  NotificationsStandIn::Uninstall();
  PublisherStandIn::Uninstall();
}

void DesktopServices::Frame() { NotificationsStandIn::Frame(); }

}  // namespace korvath
