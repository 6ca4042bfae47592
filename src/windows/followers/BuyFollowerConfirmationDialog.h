#pragma once
#include <string>

#include "arsenal/followers/FollowersData.h"
#include "platform/scene/Ref.h"
#include "windows/DialogWindow.h"

namespace korvath {

class ButtonComponent;
class Label;

/// Asks whether to buy a companion for its price in stars. Its test-drive button hides as the dialog opens and
/// nothing shows it again there, though its handlers stay wired while the dialog is open.
class BuyFollowerConfirmationDialog final : public DialogWindow {
 public:
  const FollowersData::DictionaryElement* Description() const { return _description; }
  void SetDescription(const FollowersData::DictionaryElement* description);

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void MainButtonOnClick(ButtonComponent& button);
  void TestDriveButtonOnClick(ButtonComponent& button);
  void AdManagerOnAdFinished(std::string tag);
  std::string TestDriveTag() const;

  Ref<ButtonComponent> _testDriveButton;
  Ref<ButtonComponent> _mainButton;
  Ref<Label> _priceLabel;
  const FollowersData::DictionaryElement* _description = nullptr;
};

}  // namespace korvath
