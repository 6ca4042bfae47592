/*
 * Hands the address in `_site` to the `Links` plugin when the web button is clicked, with the
 * click handler attached in Awake and removed in OnDestroy.
 */
#include "windows/CreditsWindow.h"

#include "platform/canvas/Button.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/plugins/PluginBridge.h"

namespace korvath {

KORVATH_COMPONENT(CreditsWindow);

void CreditsWindow::Describe(Fields& fields) {
  fields("_webButton", _webButton);
  fields("_site", _site).NotEmpty();
}

void CreditsWindow::Awake() { _webButton->Clicked.Add(this, &CreditsWindow::WebButtonOnClick); }

void CreditsWindow::OnDestroy() {
  // The button may already be gone at this point.
  if (_webButton) _webButton->Clicked.Remove(this, &CreditsWindow::WebButtonOnClick);
}

void CreditsWindow::WebButtonOnClick() { PluginBridge::Call("Links", "OpenURL", {_site}); }

}  // namespace korvath
