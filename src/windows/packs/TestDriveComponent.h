#pragma once
#include <optional>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "progression/packs/PremiumPackDescription.h"

namespace korvath {

class ButtonComponent;

/// The try button of a pack's card, for a pack whose helmet may be lent. Nothing shows it: the card keeps it
/// hidden, so packs offer no test drive.
class TestDriveComponent final : public Component {
 public:
  void SetDescription(const PremiumPackDescription& description) { _description = description; }
  const PremiumPackDescription* Description() const { return _description ? &*_description : nullptr; }

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<ButtonComponent> _tryButton;
  std::optional<PremiumPackDescription> _description;
};

}  // namespace korvath
