#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class GameObject;

/// The prompt that refills the revive hearts: for crowns, or for nothing in the tutorial's revive lesson, where
/// only its free button shows.
class BuyHeartsConfirmationWindow final : public Component {
 public:
  /// Refills the hearts and closes; outside the lesson it charges the price, or opens the shortage screen.
  void Buy();
  void Close();

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;

  Ref<GameObject> _buyHeartsButton;
  Ref<GameObject> _getFreeHeartsButton;
  Ref<GameObject> _closeWindow;
  int _recoverPrice = 0;  // crowns
};

}  // namespace korvath
