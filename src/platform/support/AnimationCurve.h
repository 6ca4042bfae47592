#pragma once
#include <optional>
#include <string_view>
#include <vector>

namespace korvath {

/// A value over time made of keys joined by cubic Hermite segments. Outside its keys it clamps: before the first
/// key it holds the first value, after the last the last value. An empty curve is 0 everywhere.
///
/// Content writes keys as "time:value" separated by spaces ("0:0 0.5:1 1:0"), optionally with tangents
/// ("time:value:in:out"). Keys without tangents make straight segments.
class AnimationCurve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving it
  };

  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Key> keys);
  static AnimationCurve Constant(float value);
  static AnimationCurve Linear(float time0, float value0, float time1, float value1);
  static std::optional<AnimationCurve> Parse(std::string_view text);

  float Evaluate(float time) const;
  const std::vector<Key>& Keys() const { return _keys; }
  bool Empty() const { return _keys.empty(); }
  /// Time of the last key (0 when empty).
  float Length() const { return _keys.empty() ? 0 : _keys.back().time; }

 private:
  std::vector<Key> _keys;  // sorted by time
};

}  // namespace korvath
