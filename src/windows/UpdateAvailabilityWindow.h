#pragma once
#include <memory>

#include "platform/scene/Ref.h"
#include "ui/Window.h"

namespace korvath {

class ButtonComponent;
class RawImage;
class RenderTexture;

/// Tells the player a newer version of the game is out, with the update's preview picture when the game server
/// sent one, and a button to the store page. The animator's "HasImage" says whether a picture is there.
class UpdateAvailabilityWindow final : public Window {
 public:
  /// Shows the notice over the start menu, once a run of the game, when the game server has named a newer version
  /// and the menu is up with no tutorial step over it.
  static void ShowOnceFromMenu();

  void Show() override;
  /// Puts the picture (or none) in the preview.
  void SetPreviewImage(std::shared_ptr<RenderTexture> picture);
  bool HasImage() const;

  void Describe(Fields& fields) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void StoreComponentOnClick(ButtonComponent& button);
  void ApplyHasImage();

  static inline bool _shownFromMenu = false;
  Ref<RawImage> _previewImage;
  Ref<ButtonComponent> _storeComponent;
};

}  // namespace korvath
