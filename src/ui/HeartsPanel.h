#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class GameObject;
class Label;

/// A small supply of hearts that come back one by one over the trusted clock. It keeps no count: only the moment
/// at which every heart is back ("HeartRecovery"), from which the count is worked out when asked. Spending a heart
/// pushes that moment one recovery period on; a full restore sets it to now. The panel draws nothing: showing and
/// hiding it do nothing.
class HeartsPanel final : public Component {
 public:
  /// The panel of the scene, once it has woken; null before and after.
  static HeartsPanel* Instance() { return _instance.Get(); }

  void Show() {}
  void Hide() {}
  /// The hearts there are now (5 before the supply was ever touched); also kept in `CurHearts`.
  int RequestHearts();
  /// Spends one heart.
  void Revive();
  /// Counts the hearts and, when none is left, opens the prompt to buy more.
  void BuyHearts();
  /// Gives every heart back.
  void RestoreHearts();

  int CurHearts = 0;

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  int HeartsUntil(double secondsToFull) const;

  static inline Ref<HeartsPanel> _instance;

  Ref<GameObject> _back;
  Ref<GameObject> _heart;
  Ref<Label> _count;
  Ref<Label> _timer;
  int _recoveryTime = 600;  // seconds for one heart
  std::string _format;
  int _maxHeart = 5;
  Ref<GameObject> _buyHeartsConfirmationDialog;
  Ref<GameObject> _plusHearts;
};

}  // namespace korvath
