#include "windows/HelmetView.h"

#include "core/data/GameDataCharacters.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/GameObject.h"
#include "round/CharacterController.h"

namespace korvath {

KORVATH_COMPONENT(HelmetView);

void HelmetView::Describe(Fields& fields) {
  DisplayableComponent::Describe(fields);
  fields("_image", _image);
  fields("_newLabel", _newLabel).Optional();
}

void HelmetView::SetCharacter(const CharacterController& helmet, bool displayIfNew) {
  // The preview is read from the helmet's template, which never wakes; reading it changes nothing the game sees.
  auto& preview = const_cast<CharacterController&>(helmet);
  if (_image) _image->SetSprite(preview.PreviewSprite());
  if (_newLabel) _newLabel->SetActive(displayIfNew && !GameData::Characters::IsCollected(helmet.Id));
}

}  // namespace korvath
