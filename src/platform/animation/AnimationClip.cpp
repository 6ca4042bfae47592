/*
 * Reads a clip's tracks from XML and computes a track's value at a given time. Load finds each
 * track's property by name, parses its keys in the form that property needs, and refuses the clip
 * at the first error. Sample relies on what Load enforces: a track has at least one key and its
 * key times never decrease. Numbers sit in the same four slots whatever the property, so sampling
 * needs no case for each kind.
 */
#include "platform/animation/AnimationClip.h"

#include <pugixml.hpp>

#include <fmt/format.h>
#include <algorithm>

#include "platform/content/Assets.h"
#include "platform/support/Numbers.h"

namespace korvath {
namespace {

struct PropertyName {
  const char* name;
  AnimationClip::Property property;
};
// Names are matched exactly, including case. A new property needs a row here and a width; if its
// text is not plain numbers, it also needs a case in ParseValue.
constexpr PropertyName kProperties[] = {
    {"position", AnimationClip::Property::Position},    {"position.x", AnimationClip::Property::PositionX},
    {"position.y", AnimationClip::Property::PositionY}, {"position.z", AnimationClip::Property::PositionZ},
    {"rotation", AnimationClip::Property::Rotation},    {"scale", AnimationClip::Property::Scale},
    {"scale.x", AnimationClip::Property::ScaleX},       {"scale.y", AnimationClip::Property::ScaleY},
    {"color", AnimationClip::Property::Color},          {"alpha", AnimationClip::Property::Alpha},
    {"sprite", AnimationClip::Property::Sprite},        {"active", AnimationClip::Property::Active}};

// Succeeds only on exactly `count` numbers, separated by any mix of blanks and commas. With a
// count of 3, "1, 2 3" gives 1, 2, 3, while "1 2" fails at the end. On failure `out` may be partly
// written.
bool ParseNumbers(std::string_view text, float* out, int count) {
  int found = 0;
  size_t at = 0;
  while (at < text.size()) {
    size_t start = text.find_first_not_of(" \t\n,", at);
    if (start == std::string_view::npos) break;
    size_t end = text.find_first_of(" \t\n,", start);
    if (end == std::string_view::npos) end = text.size();
    double value = 0;
    // The count is tested before the write, so a surplus number fails instead of running past the
    // end of `out`.
    if (found == count || !Numbers::ParseDouble(text.substr(start, end - start), value)) return false;
    out[found++] = static_cast<float>(value);
    at = end;
  }
  return found == count;
}

bool ParseValue(AnimationClip::Property property, std::string_view text, AnimationClip::Key& key, std::string& reason) {
  using P = AnimationClip::Property;
  switch (property) {
    case P::Sprite: {
      std::string why;
      // The sprite is looked up while the clip loads, so an unknown name refuses the clip here
      // rather than showing up during play. The key's numbers stay 0.
      auto* sprite = static_cast<Sprite*>(Assets::Find(typeid(Sprite), text, &why));
      if (!sprite) return reason = why, false;
      key.sprite = sprite;
      return true;
    }
    case P::Active:
      if (text == "true" || text == "1") return key.value[0] = 1, true;
      if (text == "false" || text == "0") return key.value[0] = 0, true;
      return reason = "expected true or false", false;
    case P::Color: {
      auto color = Color::Parse(text);
      if (!color) return reason = "expected a colour", false;
      key.value[0] = color->r, key.value[1] = color->g, key.value[2] = color->b, key.value[3] = color->a;
      return true;
    }
    default:
      if (!ParseNumbers(text, key.value, AnimationClip::Width(property)))
        return reason = fmt::format("expected {} number(s)", AnimationClip::Width(property)), false;
      return true;
  }
}

// Turns the elapsed share of a segment into the share of the change to apply. At t = 0.25, Linear
// gives 0.25 and Smooth gives 0.0625 * 2.5 = 0.15625. Step gives 0, which holds the leaving key's
// value.
float Ease(AnimationClip::Interpolation interpolation, float t) {
  switch (interpolation) {
    case AnimationClip::Interpolation::Linear: return t;
    case AnimationClip::Interpolation::Smooth: return t * t * (3 - 2 * t);
    case AnimationClip::Interpolation::Step: return 0;
  }
  return t;
}

}  // namespace

// ParseValue demands exactly this many numbers. The default of 1 covers rotation, the single axes,
// alpha and activity.
int AnimationClip::Width(Property property) {
  switch (property) {
    case Property::Position: return 3;
    case Property::Scale: return 2;
    case Property::Color: return 4;
    case Property::Sprite: return 0;
    default: return 1;
  }
}

// The old tracks are cleared first and new ones are added as they pass, so after a failure the
// clip may hold some tracks beside its former length. A caller must discard it, as MakeClip does.
bool AnimationClip::Load(const pugi::xml_node& node, const LineOf& lineOf, std::string& error) {
  auto fail = [&](const pugi::xml_node& at, std::string_view reason) {
    error = fmt::format("{}: {}", lineOf(at), reason);
    return false;
  };
  _looping = node.attribute("loop").as_bool(false);
  _tracks.clear();
  float lastKey = 0;
  for (pugi::xml_node trackNode : node.children("track")) {
    Track track;
    track.path = trackNode.attribute("path").value();
    // pugixml gives an empty string for a missing attribute, so no path, "" and "." all mean the
    // animated object itself.
    if (track.path == ".") track.path.clear();
    std::string_view propertyName = trackNode.attribute("property").value();
    auto found = std::find_if(std::begin(kProperties), std::end(kProperties),
                              [&](const PropertyName& p) { return propertyName == p.name; });
    if (found == std::end(kProperties)) return fail(trackNode, fmt::format("unknown property '{}'", propertyName));
    track.property = found->property;
    for (pugi::xml_node keyNode : trackNode.children("key")) {
      Key key;
      double time = 0;
      if (!Numbers::ParseDouble(keyNode.attribute("time").value(), time) || time < 0)
        return fail(keyNode, "a key needs a time of 0 or more");
      key.time = static_cast<float>(time);
      std::string reason;
      if (!ParseValue(track.property, keyNode.attribute("value").value(), key, reason))
        return fail(keyNode, fmt::format("value '{}': {}", keyNode.attribute("value").value(), reason));
      std::string_view shape = keyNode.attribute("interpolation").value();
      if (shape == "smooth")
        key.interpolation = Interpolation::Smooth;
      else if (shape == "step")
        key.interpolation = Interpolation::Step;
      else if (!shape.empty() && shape != "linear")
        return fail(keyNode, fmt::format("unknown interpolation '{}'", shape));
      // Sprites and activity cannot be blended. Whatever valid interpolation the file gives is
      // overridden, so that the key in force holds until the next.
      if (track.property == Property::Sprite || track.property == Property::Active)
        key.interpolation = Interpolation::Step;
      // Equal times are allowed and make a jump: with two keys at 1, the value runs towards the
      // first and takes the second's from time 1 on.
      if (!track.keys.empty() && key.time < track.keys.back().time)
        return fail(keyNode, "keys must come in time order");
      lastKey = std::max(lastKey, key.time);
      track.keys.push_back(std::move(key));
    }
    if (track.keys.empty()) return fail(trackNode, "a track needs at least one key");
    _tracks.push_back(std::move(track));
  }
  // Without a `length` attribute the clip ends at its latest key over all tracks. With keys up to
  // 0.5 and length="2" it lasts 2, and Sample holds the last values in between.
  double length = lastKey;
  if (pugi::xml_attribute given = node.attribute("length");
      given && (!Numbers::ParseDouble(given.value(), length) || length < 0))
    return fail(node, "length must be a number of 0 or more");
  _length = static_cast<float>(length);
  return true;
}

const AnimationClip::Key& AnimationClip::Sample(const Track& track, float time, float (&out)[4]) {
  const std::vector<Key>& keys = track.keys;
  // Finds the first key strictly later than `time`. With keys at 0, 1 and 3, time 1 finds the key
  // at 3, so the segment starts exactly at the key at 1.
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
  // Before the first key, or from the last key on, there is no segment, so the nearest key's
  // values are held.
  if (next == keys.begin() || next == keys.end()) {
    const Key& held = next == keys.begin() ? keys.front() : keys.back();
    std::copy(std::begin(held.value), std::end(held.value), out);
    return held;
  }
  const Key& from = *(next - 1);
  const Key& to = *next;
  float span = to.time - from.time;
  float t = span > 0 ? Ease(from.interpolation, (time - from.time) / span) : 1;
  // All four slots are blended; those the property does not use are 0 in both keys and stay 0.
  // Rotation is blended as a plain number: halfway from 350 to 10 is 180, not 0.
  for (int i = 0; i < 4; ++i) out[i] = from.value[i] + (to.value[i] - from.value[i]) * t;
  return from;
}

}  // namespace korvath
