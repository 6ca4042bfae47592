#pragma once
#include <vector>

#include "platform/scene/Ref.h"
#include "windows/ResourceLabel.h"

namespace korvath {

class GameObject;

/// A reward counter drawn as that many copies of one element (a row of icons): copies are made as the count
/// grows and kept when it shrinks, and exactly the first `Value` of them show.
class ElementResourceLabel final : public ResourceLabel {
 public:
  int Value() const override;
  void SetValue(int value) override;

  void Describe(Fields& fields) override;

 private:
  Ref<GameObject> _elementTemplate;
  std::vector<Ref<GameObject>> _instansiatedObjects;
};

}  // namespace korvath
