#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Button;

/// Who made the game; its one button opens the studio's web site in the browser.
class CreditsWindow final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnDestroy() override;
  void WebButtonOnClick();

  Ref<Button> _webButton;
  std::string _site = "https://tessmark.example";
};

}  // namespace korvath
