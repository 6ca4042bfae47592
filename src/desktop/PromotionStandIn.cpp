/*
 * Three plug-in classes are served on the bridge with handlers that keep no state and accept any
 * method name, so an unknown call gets an empty string instead of an exception.
 */
#include "desktop/PromotionStandIn.h"

#include <string>

#include "channel/VendraPromotion.h"
#include "platform/plugins/PluginBridge.h"

namespace korvath {

void PromotionStandIn::Install() {
  PluginBridge::Serve(std::string(AndroidVendraPromotion::kPlayerClass),
                      [](std::string_view method, const std::vector<std::string>&) -> std::string {
                        // Only this query has a non-empty result; the text is a fixed marker, not
                        // a handle to a real activity.
                        return method == "currentActivity" ? "desktop-activity" : "";
                      });
  const auto nothing = [](std::string_view, const std::vector<std::string>&) { return std::string(); };
  PluginBridge::Serve(std::string(AndroidVendraPromotion::kPluginClass), nothing);
  PluginBridge::Serve(std::string(AndroidVendraPromotion::kAdPluginClass), nothing);
}

void PromotionStandIn::Uninstall() {
  PluginBridge::Unserve(AndroidVendraPromotion::kAdPluginClass);
  PluginBridge::Unserve(AndroidVendraPromotion::kPluginClass);
  PluginBridge::Unserve(AndroidVendraPromotion::kPlayerClass);
}

}  // namespace korvath
