/*
 * Finds a helmet by id in the settings' character list, puts its preview sprite on the icon and
 * activates the banner's object.
 */
#include "windows/HelmetBanner.h"

#include <string>

#include "core/settings/GameSettings.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Log.h"
#include "round/CharacterController.h"

namespace korvath {

KORVATH_COMPONENT(HelmetBanner);

void HelmetBanner::Describe(Fields& fields) { fields("_icon", _icon); }

void HelmetBanner::Show(std::string_view helmetId) {
  for (const Ref<CharacterController>& helmet : GameSettings::CharactersList()) {
    // Empty entries in the list are skipped, and the first match ends the search.
    if (!helmet || helmet->Id != helmetId) continue;
    // The preview is read from the helmet's template, which never wakes.
    if (_icon) _icon->SetSprite(const_cast<CharacterController&>(*helmet).PreviewSprite());
    GetGameObject().SetActive(true);
    return;
  }
  // Reached only when no entry matches; the icon and the object's active state are left as they
  // were.
  Log::Error("Unexpected character id: {}", helmetId);
}

}  // namespace korvath
