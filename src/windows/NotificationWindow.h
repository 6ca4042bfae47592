#pragma once
#include "platform/scene/Ref.h"
#include "ui/Window.h"

namespace korvath {

class BackButtonHandler;

/// A notice with a close button; the back key hides it with its animation.
class NotificationWindow final : public Window {
 public:
  void Describe(Fields& fields) override;

 private:
  void Awake() override;

  Ref<BackButtonHandler> _backButtonHandler;
};

}  // namespace korvath
