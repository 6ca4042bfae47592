#pragma once
#include <cstdint>
#include <string>

#include "core/ResourceType.h"

namespace korvath {

class Fields;

/// A price or an amount of one currency, as content sets it, with its label text: the amount followed by the
/// currency's inline picture.
class Money {
 public:
  Money() = default;
  Money(ResourceType resourceType, int32_t value) : _resourceType(resourceType), _value(value) {}

  ResourceType GetResourceType() const { return _resourceType; }
  int32_t Value() const { return _value; }
  explicit operator int32_t() const { return _value; }

  std::string ToString() const { return ToString(_value, _resourceType); }
  /// "250<sprite name="Crowns">".
  static std::string ToString(int32_t value, ResourceType resourceType);
  static std::string GetTextIcon(ResourceType resourceType);

  void Describe(Fields& fields);

 private:
  ResourceType _resourceType = ResourceType::Coins;
  int32_t _value = 0;
};

}  // namespace korvath
