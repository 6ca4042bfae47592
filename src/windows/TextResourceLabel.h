#pragma once
#include "platform/scene/Ref.h"
#include "windows/ResourceLabel.h"

namespace korvath {

class Label;

/// A reward counter written as a plain number.
class TextResourceLabel final : public ResourceLabel {
 public:
  int Value() const override { return _value; }
  void SetValue(int value) override;

  void Describe(Fields& fields) override;

 private:
  Ref<Label> _label;
  int _value = 0;
};

}  // namespace korvath
