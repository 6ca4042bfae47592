/*
 * Keeps a button's picture in step with the selected follower and opens the followers window on a
 * tap. While enabled it listens to the shared selection in GameData::Followers, so a change made
 * by a window row or a test drive reaches it without either knowing of the button.
 */
#include "windows/followers/FollowerButton.h"

#include "arsenal/followers/FollowersData.h"
#include "core/data/GameDataFollowers.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/GameObject.h"
#include "ui/UIController.h"
#include "windows/followers/FollowersWindow.h"

namespace korvath {

KORVATH_COMPONENT(FollowerButton);

void FollowerButton::Describe(Fields& fields) {
  ButtonComponent::Describe(fields);
  fields("_icon", _icon);
  fields("_noFollowerIcon", _noFollowerIcon);
}

void FollowerButton::OnEnable() {
  ButtonComponent::OnEnable();
  Click.Add(this, &FollowerButton::ButtonOnClick);
  GameData::Followers::SelectedFollowerType().Changed.Add(this, &FollowerButton::SelectedFollowerOnChanged);
  // Changes made while the button was disabled were not heard, so the current value is applied by
  // hand.
  SelectedFollowerOnChanged(GameData::Followers::SelectedFollowerType().Value());
}

void FollowerButton::OnDisable() {
  ButtonComponent::OnDisable();
  Click.Remove(this, &FollowerButton::ButtonOnClick);
  GameData::Followers::SelectedFollowerType().Changed.Remove(this, &FollowerButton::SelectedFollowerOnChanged);
}

void FollowerButton::SelectedFollowerOnChanged(std::optional<FollowerType> selected) {
  // No selection and a lookup that yields null end the same way: the icon is hidden and the
  // no-follower icon shows. The two icons are thus never switched on together here.
  const FollowersData::DictionaryElement* element =
      selected ? FollowersData::GetElement([type = *selected](const auto& e) { return e.Key() == type; }) : nullptr;
  if (_noFollowerIcon) _noFollowerIcon->GetGameObject().SetActive(element == nullptr);
  if (_icon) {
    _icon->GetGameObject().SetActive(element != nullptr);
    if (element) _icon->SetSprite(element->Value().IconButton());
  }
}

void FollowerButton::ButtonOnClick(ButtonComponent&) {
  if (UIController* director = UIController::Instance(); director && director->FollowersWindow())
    director->FollowersWindow()->Show();
}

}  // namespace korvath
