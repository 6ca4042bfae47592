#pragma once
#include "core/ResourceType.h"
#include "platform/scene/Component.h"

namespace korvath {

/// A counter of one currency in a reward window: the window adds each arriving share to it.
class ResourceLabel : public Component {
 public:
  korvath::ResourceType ResourceType() const { return _resourceType; }
  virtual int Value() const = 0;
  virtual void SetValue(int value) = 0;

  void Describe(Fields& fields) override;

 private:
  korvath::ResourceType _resourceType = korvath::ResourceType::Coins;
};

}  // namespace korvath
