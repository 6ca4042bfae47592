#pragma once

namespace korvath {

/// The publisher's promotion plug-in on the desktop: it takes every call and shows nothing, and never reports a
/// promotion ready. It also serves the phone's player class, whose running activity the plug-in's calls name.
class PromotionStandIn {
 public:
  static void Install();
  static void Uninstall();
};

}  // namespace korvath
