#pragma once
#include <string>

#include "platform/scene/Ref.h"
#include "ui/Window.h"

namespace korvath {

class BackButtonHandler;
class PremiumPack;

/// One offer pack alone in a window, which the start menu opens as a pop-up or from its offer buttons. The
/// window closes by itself once its card is gone: taken, or run out of time.
class PremiumPackWindow final : public Window {
 public:
  korvath::PremiumPack* PremiumPack() const { return _premiumPack.Get(); }
  const std::string& ProductId() const { return _productId; }

  void Show() override;
  void Hide(bool immediately) override;

  void Describe(Fields& fields) override;

 protected:
  void Awake() override;

 private:
  void Update() override;

  Ref<korvath::PremiumPack> _premiumPack;
  Ref<BackButtonHandler> _backButtonHandler;
  std::string _productId;
  bool _closing = false;
};

}  // namespace korvath
