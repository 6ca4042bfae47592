#pragma once
#include "core/SecureInt32.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Label;

/// Keeps the crown and star counters in step with the wallet, and plays the pick-up sound when one grows.
class CurrenciesController final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnDestroy() override;
  void CrownsOnChanging(SecureInt32 oldValue, SecureInt32 newValue);
  void StarsOnChanging(SecureInt32 oldValue, SecureInt32 newValue);
  static void Show(Label* label, SecureInt32 oldValue, SecureInt32 newValue);

  Ref<Label> _crownsValueLabel;
  Ref<Label> _starsValueLabel;
};

}  // namespace korvath
