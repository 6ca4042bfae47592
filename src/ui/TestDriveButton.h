#pragma once
#include <string>

#include "platform/scene/Ref.h"
#include "ui/ButtonComponent.h"

namespace korvath {

class CanvasImage;

/// A helmet lent for a few rounds for a rewarded video, offered on the game-over screen. Only the button whose
/// tag the video carried starts its test drive.
class TestDriveButton final : public ButtonComponent {
 public:
  void SetData(const std::string& characterId, const std::string& adTag);
  const std::string& CharacterId() const { return _characterId; }
  const std::string& AdTag() const { return _adTag; }

  void Describe(Fields& fields) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;

 private:
  void TestDriveButtonOnClick(ButtonComponent& button);
  void AdManagerOnAdFinished(std::string tag);

  Ref<CanvasImage> _skinIcon;
  std::string _characterId;
  std::string _adTag;
};

}  // namespace korvath
