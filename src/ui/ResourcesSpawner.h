#pragma once
#include <vector>

#include "core/MonoSingleton.h"
#include "core/ResourceType.h"
#include "platform/scene/Ref.h"

namespace korvath {

class RectTransform;
class ResourceElement;

/// The reward fly-in: a reward of coins, crowns or stars becomes a few icons that appear inside an area of the
/// granting window and fly to the matching counter, each crediting its share when it arrives.
class ResourcesSpawner final : public MonoSingleton<ResourcesSpawner> {
 public:
  /// Splits `resourceAmount` into icons of `resourcePerElement` (at least 1), the last taking the rest, placed at
  /// random inside `spawnOrigin`. A reward smaller than one icon's share flies as one icon with the whole amount;
  /// nothing flies for 0 or less. The icons' amounts always add up to the reward.
  static std::vector<ResourceElement*> SpawnResourceElements(ResourceType resourceType, int resourceAmount,
                                                             int resourcePerElement, RectTransform& spawnOrigin);

  void Describe(Fields& fields) override;

 private:
  ResourceElement* SpawnElement(ResourceType resourceType, int amount);

  Ref<RectTransform> _goldIconRectTransform;
  Ref<RectTransform> _crownsIconRectTransform;
  Ref<RectTransform> _starsIconRectTransform;
  Ref<RectTransform> _canvasTransform;
  Ref<ResourceElement> _coinElement;
  Ref<ResourceElement> _crownElement;
  Ref<ResourceElement> _starElement;
};

}  // namespace korvath
