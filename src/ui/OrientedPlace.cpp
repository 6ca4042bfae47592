/*
 * Moves an element between a portrait and a landscape place. Awake places it once and then each
 * screen resize leads back to the same handler, which acts only when the orientation differs from
 * the one last applied.
 */
#include "ui/OrientedPlace.h"

#include "platform/canvas/RectTransform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/input/Screen.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(OrientedPlace);

void OrientedPlace::Describe(Fields& fields) {
  fields("_landscape", _landscape);
  fields("_portrait", _portrait);
  fields("_landscapeAnchor", _landscapeAnchor);
  fields("_portraitAnchor", _portraitAnchor);
}

void OrientedPlace::Awake() {
  Screen::Resized.Add(this, &OrientedPlace::ScreenOnResized);
  ScreenOnResized();
}

void OrientedPlace::OnDestroy() { Screen::Resized.Remove(this, &OrientedPlace::ScreenOnResized); }

void OrientedPlace::ScreenOnResized() {
  const bool portrait = Screen::IsPortrait();
  // The remembered orientation starts empty and equals neither value, so the first call always
  // goes on to place the element.
  if (_placedPortrait == portrait) return;
  RectTransform* rect = GetGameObject().GetComponent<RectTransform>();
  if (!rect) return;
  const glm::vec2 anchor = portrait ? _portraitAnchor : _landscapeAnchor;
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetAnchoredPosition(portrait ? _portrait : _landscape);
  // Recorded only after the placing, so a call that found no rectangle is tried again on the next
  // resize.
  _placedPortrait = portrait;
}

}  // namespace korvath
