/*
 * Reads keyed curves from text and evaluates them as cubic Hermite segments. Parse splits the text
 * into words, ParseKey and Number read each word, and keys without tangents then get slopes from
 * their neighbours. Curves built from keys pass through the sorting constructor, and the binary
 * search in Evaluate relies on that order.
 */
#include "platform/support/AnimationCurve.h"

#include <algorithm>
#include <charconv>

namespace korvath {
namespace {

std::optional<float> Number(std::string_view text) {
  float value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end must be compared as well:
  // "1.5x" is refused. Empty text fails too.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "t:v" or "t:v:in:out"; fills `explicitTangents` when the key gives them.
std::optional<AnimationCurve::Key> ParseKey(std::string_view text, bool& explicitTangents) {
  float parts[4] = {};
  int count = 0;
  while (count < 4) {
    size_t colon = text.find(':');
    auto value = Number(text.substr(0, colon));
    if (!value) return std::nullopt;
    parts[count++] = *value;
    if (colon == std::string_view::npos) break;
    text.remove_prefix(colon + 1);
  }
  // Three fields are refused, since one tangent alone would be ambiguous.
  if (count != 2 && count != 4) return std::nullopt;
  explicitTangents = count == 4;
  return AnimationCurve::Key{parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Key> keys) : _keys(std::move(keys)) {
  // The stable sort keeps keys with equal times in the order given, which decides the side of a
  // jump each one ends up on.
  std::stable_sort(_keys.begin(), _keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Constant(float value) { return AnimationCurve({{0, value, 0, 0}}); }

AnimationCurve AnimationCurve::Linear(float time0, float value0, float time1, float value1) {
  float slope = time1 != time0 ? (value1 - value0) / (time1 - time0) : 0;
  return AnimationCurve({{time0, value0, slope, slope}, {time1, value1, slope, slope}});
}

std::optional<AnimationCurve> AnimationCurve::Parse(std::string_view text) {
  std::vector<Key> keys;
  std::vector<bool> hasTangents;
  size_t at = 0;
  while (at < text.size()) {
    if (text[at] == ' ' || text[at] == ',' || text[at] == '\t' || text[at] == '\n') {
      ++at;
      continue;
    }
    size_t end = text.find_first_of(" ,\t\n", at);
    if (end == std::string_view::npos) end = text.size();
    bool explicitTangents = false;
    auto key = ParseKey(text.substr(at, end - at), explicitTangents);
    if (!key) return std::nullopt;
    keys.push_back(*key);
    hasTangents.push_back(explicitTangents);
    at = end;
  }
  // Out-of-order keys are refused here, because the slopes below are taken between neighbours as
  // written. Equal times pass.
  for (size_t i = 1; i < keys.size(); ++i)
    if (keys[i].time < keys[i - 1].time) return std::nullopt;
  // Keys without tangents take the slopes of their neighbouring segments, which makes those segments straight.
  for (size_t i = 0; i < keys.size(); ++i) {
    if (hasTangents[i]) continue;
    auto slope = [&](size_t a, size_t b) {
      float span = keys[b].time - keys[a].time;
      return span > 0 ? (keys[b].value - keys[a].value) / span : 0.0f;
    };
    // For "0:0 0.5:1 1:0" the middle key arrives with slope 2 and leaves with slope -2. The outer
    // sides of the first and last key get 0.
    keys[i].inTangent = i > 0 ? slope(i - 1, i) : 0;
    keys[i].outTangent = i + 1 < keys.size() ? slope(i, i + 1) : 0;
  }
  return AnimationCurve(std::move(keys));
}

float AnimationCurve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  if (time <= _keys.front().time) return _keys.front().value;
  if (time >= _keys.back().time) return _keys.back().value;
  // Time now lies strictly between the first and last key, so `next` has a key before it. Where
  // inner keys share a time, that time itself reads the last of them.
  auto next = std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Key& key) { return t < key.time; });
  const Key& b = *next;
  const Key& a = *(next - 1);
  float span = b.time - a.time;
  if (span <= 0) return b.value;
  float s = (time - a.time) / span;
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  // Tangents are slopes per unit of time, so they are scaled by the span to fit s, which runs
  // 0..1. From 0:0 to 0.5:1 with slope 2, time 0.25 gives 0.125 + 0.5 - 0.125 = 0.5.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace korvath
