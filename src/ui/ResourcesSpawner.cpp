/*
 * Splits a reward into shares and launches one flying icon for each. SpawnResourceElements works
 * out the shares and places the icons, while SpawnElement picks the prototype and counter icon by
 * currency, clones and starts the flight. No wallet is touched here: each icon credits its own
 * share on arrival. An icon begins under the spawn area and moves to the canvas on the next frame.
 */
#include "ui/ResourcesSpawner.h"

#include <algorithm>

#include "core/CoroutinesHolder.h"
#include "core/EnumText.h"
#include "platform/canvas/RectTransform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/support/Log.h"
#include "platform/support/Random.h"
#include "platform/time/Time.h"
#include "ui/ResourceElement.h"

namespace korvath {

KORVATH_COMPONENT(ResourcesSpawner);

void ResourcesSpawner::Describe(Fields& fields) {
  fields("_goldIconRectTransform", _goldIconRectTransform);
  fields("_crownsIconRectTransform", _crownsIconRectTransform);
  fields("_starsIconRectTransform", _starsIconRectTransform);
  fields("_canvasTransform", _canvasTransform);
  fields("_coinElement", _coinElement);
  fields("_crownElement", _crownElement);
  fields("_starElement", _starElement);
}

std::vector<ResourceElement*> ResourcesSpawner::SpawnResourceElements(ResourceType resourceType, int resourceAmount,
                                                                      int resourcePerElement,
                                                                      RectTransform& spawnOrigin) {
  std::vector<ResourceElement*> elements;
  if (resourceAmount <= 0 || resourcePerElement < 1) return elements;
  // A reward below one icon's share still flies, as one icon with all of it, so that what was announced is paid.
  const int count = std::max(resourceAmount / resourcePerElement, 1);
  // What the division leaves over goes to the last icon. For 25 in shares of 10, count is 2 and
  // rest is 5, so the icons carry 10 and 15. For 3 in shares of 10, count is 1, the share is cut
  // to 3 and rest is 0.
  const int rest = resourceAmount - count * std::min(resourcePerElement, resourceAmount);
  ResourcesSpawner& spawner = Instance();
  const glm::vec2 area = spawnOrigin.Size();
  for (int i = 0; i < count; ++i) {
    const int share = std::min(resourcePerElement, resourceAmount) + (i == count - 1 ? rest : 0);
    ResourceElement* element = spawner.SpawnElement(resourceType, share);
    // Null means an unknown currency, or a prototype or counter icon that is not set. The loop
    // ends and the caller gets the icons made so far.
    if (!element) break;
    elements.push_back(element);
    element->GetTransform().SetParent(&spawnOrigin.GetTransform(), false);
    element->GetTransform().SetLocalScale({1, 1});
    // Placing the icon after its flight was started is fine, because the flight stores no starting
    // point: each update works from the current position.
    if (korvath::RectTransform* rect = element->RectTransform())
      rect->SetAnchoredPosition({Random::Range(0.0f, area.x), Random::Range(0.0f, area.y)});
  }
  return elements;
}

ResourceElement* ResourcesSpawner::SpawnElement(ResourceType resourceType, int amount) {
  ResourceElement* original = nullptr;
  korvath::RectTransform* target = nullptr;
  switch (resourceType) {
    case ResourceType::Coins:
      original = _coinElement.Get();
      target = _goldIconRectTransform.Get();
      break;
    case ResourceType::Crowns:
      original = _crownElement.Get();
      target = _crownsIconRectTransform.Get();
      break;
    case ResourceType::Stars:
      original = _starElement.Get();
      target = _starsIconRectTransform.Get();
      break;
    default: Log::Error("Undefined ResourceType: {}", EnumText(resourceType)); return nullptr;
  }
  if (!original || !target) return nullptr;
  ResourceElement& element = Instantiate(*original);
  // The clock of the speed curve starts here, so all icons of one reward set off practically
  // together.
  element.Initialize(resourceType, *target, amount);
  // From the next frame on it lives under the canvas: closing the granting window does not stop the credit.
  Ref<ResourceElement> flying(&element);
  Ref<korvath::RectTransform> canvas = _canvasTransform;
  // The callback holds its own references and not the spawner. Both are tested because the icon or
  // the canvas may be gone a frame later.
  CoroutinesHolder::NextFrame([flying, canvas] {
    if (flying && canvas) flying->GetTransform().SetParent(&canvas->GetTransform(), true);
  });
  return &element;
}

}  // namespace korvath
