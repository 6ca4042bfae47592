#pragma once
#include <cstddef>
#include <glm/vec2.hpp>
#include <vector>

#include "platform/scene/System.h"
#include "platform/text/TextStyle.h"

namespace korvath {

/// Looks up the fonts of the interface's labels before they are drawn, one font size a frame and only in frames
/// that laid out no text themselves: the font map looks a text's fonts up anew for every pixel size, which costs
/// milliseconds, and a window's first frame would otherwise pay that for each size its labels use. The sizes are
/// gathered from every label of the scene, shown or hidden, at its canvas's scale, after a scene loads and when the
/// screen's size or the labels' language changes.
class FontWarmup final : public System {
 public:
  static void Install();
  /// Font sizes still to look up.
  static size_t Pending();

  void EndOfFrame() override;

 private:
  struct Want {
    TextStyle style;
    float pixelSize;
  };
  void Gather();

  bool _stale = true;
  glm::ivec2 _screen{0, 0};
  SystemLanguage _language = SystemLanguage::English;
  std::vector<Want> _pending;
};

}  // namespace korvath
