/*
 * Builds gradients from colour and alpha keys and samples the two lists independently. Parse
 * gathers both lists from text and hands them to the constructor, where SetKeys sorts them.
 * Evaluate asks Locate for an index and a blend per list and joins the results into one colour, so
 * Locate depends on that sorting.
 */
#include "platform/support/Gradient.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace korvath {
namespace {

template <class Key>
void SortKeys(std::vector<Key>& keys) {
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// The two keys around `time` and the blend between them.
template <class Key>
std::pair<size_t, float> Locate(const std::vector<Key>& keys, float time, Gradient::Mode mode) {
  // The list must not be empty; Evaluate checks that before calling.
  if (time <= keys.front().time) return {0, 0};
  if (time >= keys.back().time) return {keys.size() - 1, 0};
  // The scan needs no bounds check: time is below the last key's time, so it stops there at the
  // latest.
  size_t next = 1;
  while (keys[next].time < time) ++next;
  // Fixed takes the key at or after the time: with keys at 0, 0.5 and 1, time 0.2 reads the key at
  // 0.5.
  if (mode == Gradient::Mode::Fixed) return {next, 0};
  float span = keys[next].time - keys[next - 1].time;
  // With keys at 0 and 0.5, time 0.2 gives index 0 and blend 0.4.
  return {next - 1, span > 0 ? (time - keys[next - 1].time) / span : 1.0f};
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < text.size()) {
    size_t start = text.find_first_not_of(" \t\n,", at);
    if (start == std::string_view::npos) break;
    size_t end = text.find_first_of(" \t\n,", start);
    if (end == std::string_view::npos) end = text.size();
    words.push_back(text.substr(start, end - start));
    at = end;
  }
  return words;
}

std::optional<float> Number(std::string_view text) {
  float value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

Gradient::Gradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys) {
  SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

// The alpha needs a key of its own, because Evaluate ignores the alpha in colour keys.
Gradient Gradient::Solid(const Color& color) { return Gradient({{color, 0}}, {{color.a, 0}}); }

void Gradient::SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys) {
  _colorKeys = std::move(colorKeys);
  _alphaKeys = std::move(alphaKeys);
  SortKeys(_colorKeys);
  SortKeys(_alphaKeys);
}

Color Gradient::Evaluate(float time) const {
  Color result = Color::White();
  if (!_colorKeys.empty()) {
    auto [index, blend] = Locate(_colorKeys, time, _mode);
    const Color& from = _colorKeys[index].color;
    // At the last key there is no following one; the index is held there and the blend is 0, so
    // `to` has no effect.
    const Color& to = _colorKeys[std::min(index + 1, _colorKeys.size() - 1)].color;
    result = Color::Lerp(from, to, blend);
  }
  // Drops the alpha that the blend carried over from the colour keys.
  result.a = 1;
  if (!_alphaKeys.empty()) {
    auto [index, blend] = Locate(_alphaKeys, time, _mode);
    float from = _alphaKeys[index].alpha;
    float to = _alphaKeys[std::min(index + 1, _alphaKeys.size() - 1)].alpha;
    result.a = from + (to - from) * blend;
  }
  return result;
}

std::optional<Gradient> Gradient::Parse(std::string_view text) {
  // Without a bar, `bar` is npos and the substr below takes the whole text as colour keys.
  size_t bar = text.find('|');
  std::vector<ColorKey> colorKeys;
  std::vector<AlphaKey> alphaKeys;
  std::vector<AlphaKey> impliedAlpha;
  bool anyAlpha = false;
  for (std::string_view word : Words(text.substr(0, bar))) {
    size_t at = word.find('@');
    if (at == std::string_view::npos) return std::nullopt;
    // Words are already split at spaces and commas, so a colour such as "1 0.5 0" does not get
    // through here, while the hex forms do.
    auto color = Color::Parse(word.substr(0, at));
    auto time = Number(word.substr(at + 1));
    if (!color || !time) return std::nullopt;
    colorKeys.push_back({*color, *time});
    impliedAlpha.push_back({color->a, *time});
    // Nine characters is the length of "#rrggbbaa". One such key is enough to use the alpha of all
    // of them, with 1 for those written as "#rrggbb".
    anyAlpha = anyAlpha || word.substr(0, at).size() == 9;
  }
  if (bar != std::string_view::npos) {
    for (std::string_view word : Words(text.substr(bar + 1))) {
      size_t at = word.find('@');
      if (at == std::string_view::npos) return std::nullopt;
      auto alpha = Number(word.substr(0, at));
      auto time = Number(word.substr(at + 1));
      if (!alpha || !time) return std::nullopt;
      alphaKeys.push_back({*alpha, *time});
    }
  } else if (anyAlpha) {
    alphaKeys = std::move(impliedAlpha);
  }
  return Gradient(std::move(colorKeys), std::move(alphaKeys));
}

}  // namespace korvath
