#pragma once
#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace korvath {

/// The one gateway of analytics events. An event is a key and a value, sent to the publisher's plug-in as one
/// text, the key, "|" and the value, with no escaping. Events are fire-and-forget: nothing is queued, stored,
/// retried or answered. The component only keeps its object across scene loads; everything else is static.
class GameAnalytics final : public Component {
 public:
  /// Something that happened; a step that is only marked carries "1".
  static void NewDesignEvent(std::string_view key, std::string_view value);
  static void NewDesignEvent(std::string_view key, int value);
  /// A currency gained, and where from.
  static void NewResourceEvent(std::string_view key, std::string_view value);
  /// Accepted and dropped: the channel has no progression events.
  static void NewProgressionEvent(std::string_view key, std::string_view value);

 private:
  void Awake() override;
};

}  // namespace korvath
