#pragma once
#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class BackButtonHandler;
class Button;

/// A yes-or-no question shown by activation. The answer handler hears true for yes and false for no, the back
/// key or `Close`; it stays set until the next `Display`.
class DialogWindow : public Component {
 public:
  using Answer = std::function<void(bool)>;

  bool IsShown() const { return _isShown; }
  void SetIsShown(bool shown) { _isShown = shown; }
  const Answer& Callback() const { return _callback; }

  virtual void Display(Answer callback);
  /// Answers no.
  void Close();

  void Describe(Fields& fields) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void AnswerYes();
  void AnswerNo();

 private:
  void Reply(bool yes);

  Ref<korvath::Button> _yesButton;
  Ref<korvath::Button> _noButton;
  Ref<BackButtonHandler> _backButtonHandler;
  bool _isShown = false;
  Answer _callback;
};

}  // namespace korvath
