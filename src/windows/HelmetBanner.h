#pragma once
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class CanvasImage;

/// The helmet an advert's chest gave, pictured in the reward window.
class HelmetBanner final : public Component {
 public:
  void Show(std::string_view helmetId);

  void Describe(Fields& fields) override;

 private:
  Ref<CanvasImage> _icon;
};

}  // namespace korvath
