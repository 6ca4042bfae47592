#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/content/Asset.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/Ref.h"
#include "platform/support/Color.h"

namespace pugi {
class xml_node;
}

namespace korvath {

/// Keys over time for parts of an object: each track names a descendant by path ("" or "." for the animated
/// object itself, "Helmet/Eyes" below it) and one property of it. Moving a transform moves its colliders too.
///
/// Properties: `position`, `position.x`, `position.y`, `position.z` (local), `rotation` (degrees), `scale`,
/// `scale.x`, `scale.y`, `color` and `alpha` (of its sprite renderer), `sprite` (swapped at each key), `active`
/// (the object switched on or off at each key). A key's `interpolation` shapes the segment that leaves it:
/// `linear` (the default), `smooth` (eased in and out) or `step` (held until the next key).
class AnimationClip final : public Asset {
 public:
  enum class Property {
    Position,
    PositionX,
    PositionY,
    PositionZ,
    Rotation,
    Scale,
    ScaleX,
    ScaleY,
    Color,
    Alpha,
    Sprite,
    Active
  };
  enum class Interpolation { Linear, Smooth, Step };

  struct Key {
    float time = 0;
    float value[4] = {0, 0, 0, 0};  // as many as the property has
    Ref<korvath::Sprite> sprite;
    Interpolation interpolation = Interpolation::Linear;
  };
  struct Track {
    std::string path;
    Property property = Property::Position;
    std::vector<Key> keys;  // sorted by time
  };

  /// The line of an element in its file, for messages.
  using LineOf = std::function<int(const pugi::xml_node&)>;
  /// Reads a `<clip>` element; false with "line: reason" in `error`.
  bool Load(const pugi::xml_node& node, const LineOf& lineOf, std::string& error);

  float Length() const { return _length; }
  bool Looping() const { return _looping; }
  const std::vector<Track>& Tracks() const { return _tracks; }

  /// The track's value at `time` (clamped to its keys) into `out`; for sprites and activity, the key in force.
  static const Key& Sample(const Track& track, float time, float (&out)[4]);
  /// How many numbers a property's keys hold (0 for sprites, 1 for activity).
  static int Width(Property property);

 private:
  float _length = 0;
  bool _looping = false;
  std::vector<Track> _tracks;
};

}  // namespace korvath
