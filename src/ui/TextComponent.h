#pragma once
#include "ui/DisplayableComponent.h"

namespace korvath {

class Label;

/// A text label that appears and disappears like any displayable.
class TextComponent final : public DisplayableComponent {
 public:
  korvath::Label* Text() const { return _text.Get(); }
  void Describe(Fields& fields) override;

 private:
  Ref<korvath::Label> _text;
};

}  // namespace korvath
