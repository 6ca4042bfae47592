/*
 * Shows a bonus amount in a pop-up that hides itself after a set time.
 */
#include "ui/PiggyBankBonus.h"

#include <string>

#include "core/CoroutinesHolder.h"
#include "platform/canvas/Label.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"

namespace korvath {

KORVATH_COMPONENT(PiggyBankBonus);

void PiggyBankBonus::Describe(Fields& fields) {
  DisplayableComponent::Describe(fields);
  fields("_displayTime", _displayTime).Above(0);
  fields("_bonusCountLabel", _bonusCountLabel);
}

void PiggyBankBonus::SetBonus(int amount) {
  if (_bonusCountLabel) _bonusCountLabel->SetText(std::to_string(amount));
}

void PiggyBankBonus::Show() {
  DisplayableComponent::Show();
  // The delayed call may come after this object is gone, so it holds a Ref and checks it instead
  // of using a bare pointer.
  Ref<PiggyBankBonus> self(this);
  CoroutinesHolder::AfterSeconds(_hideHandle, _displayTime, [self] {
    if (self) self->Hide(false);
  });
}

}  // namespace korvath
