/*
 * Keeps the shown service view in one static slot and forwards real time and input to it. Show
 * fills the slot and Close empties it; while it is empty, the forwarding calls do nothing. The
 * slot shares ownership, so a view lives on while shown even if its maker lets go.
 */
#include "platform/plugins/ServiceScreen.h"

namespace korvath {

namespace {

std::shared_ptr<ServiceScreen>& Shown() {
  static std::shared_ptr<ServiceScreen> shown;
  return shown;
}

}  // namespace

bool ServiceScreen::Show(std::shared_ptr<ServiceScreen> screen) {
  if (!screen || Shown()) return false;
  Shown() = std::move(screen);
  return true;
}

void ServiceScreen::Close(const ServiceScreen& screen) {
  // Compared by address, so a late Close from an earlier view leaves the current one up.
  if (Shown().get() == &screen) Shown().reset();
}

bool ServiceScreen::IsShown() { return Shown() != nullptr; }

void ServiceScreen::AdvanceShown(double realSeconds) {
  // Held by a copy: the view may close itself while it advances.
  if (std::shared_ptr<ServiceScreen> screen = Shown()) screen->Advance(realSeconds);
}

void ServiceScreen::ReceiveShown(const InputEvent& event) {
  // The copy keeps the view alive if this event makes it close itself.
  if (std::shared_ptr<ServiceScreen> screen = Shown()) screen->Receive(event);
}

bool ServiceScreen::Diverts(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  if (!IsShown()) return false;
  switch (event.kind) {
    case Kind::PointerDown:
    case Kind::PointerMove:
    case Kind::PointerUp:
    case Kind::KeyDown:
    case Kind::KeyUp: return true;
    default: return false;
  }
}

}  // namespace korvath
