#pragma once
#include <string>

#include "platform/scene/Ref.h"
#include "ui/ButtonComponent.h"

namespace korvath {

class TextLocalizator;

/// A chest slot's advert button; its label says what the advert pays for.
class ChestSlotAdButton final : public ButtonComponent {
 public:
  void SetTextLable(std::string key);

  void Describe(Fields& fields) override;

 private:
  Ref<TextLocalizator> _textLable;
};

}  // namespace korvath
