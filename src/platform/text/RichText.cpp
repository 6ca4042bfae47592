/*
 * Turns marked-up text into plain text and runs in a single pass. Parse copies ordinary characters
 * to `text`; an opening tag pushes the current output offset on a stack, and its closing tag pops
 * it to make a run. Closed runs are therefore listed in the order they close, inner before outer.
 * Offsets count output bytes, without the tags: "a<b>b</b>" gives "ab" and a bold run from 1 to 2.
 */
#include "platform/text/RichText.h"

#include <array>
#include <utility>

namespace korvath {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBC";  // U+FFFC

constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kNamedColors{{
    {"white", "#ffffff"},
    {"black", "#000000"},
    {"red", "#ff0000"},
    {"green", "#00ff00"},
    {"blue", "#0000ff"},
    {"yellow", "#ffff00"},
    {"orange", "#ffa500"},
    {"purple", "#a020f0"},
    {"grey", "#808080"},
}};

std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

// The value of `name=` inside a tag's body ("sprite name=\"Crowns\""), unquoted.
std::optional<std::string_view> Attribute(std::string_view body, std::string_view name) {
  size_t at = body.find(name);
  while (at != std::string_view::npos) {
    size_t after = at + name.size();
    // Accepts only a whole attribute name: in `sprite rename="a" name="b"` the hit inside `rename`
    // follows an 'e' and is passed over.
    bool starts = at == 0 || body[at - 1] == ' ';
    if (starts && after < body.size() && body[after] == '=') {
      std::string_view rest = body.substr(after + 1);
      if (rest.empty()) return std::nullopt;
      bool quoted = rest.front() == '"' || rest.front() == '\'';
      // A quoted value may hold spaces; a bare one ends at the next space or with the body.
      size_t end = quoted ? rest.find(rest.front(), 1) : rest.find(' ');
      if (quoted && end == std::string_view::npos) return std::nullopt;
      std::string_view value = Unquote(rest.substr(0, quoted ? end + 1 : end));
      if (value.empty()) return std::nullopt;
      return value;
    }
    at = body.find(name, after);
  }
  return std::nullopt;
}

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view text) {
  text = Unquote(text);
  for (const auto& [name, hex] : kNamedColors)
    if (text == name) return ParseColor(hex);
  if (text.empty() || text[0] != '#') return std::nullopt;
  std::string_view hex = text.substr(1);
  // Lengths other than the short forms go on unchanged; "#f80" is first doubled digit by digit
  // into "#ff8800".
  if (hex.size() != 3 && hex.size() != 4) return Color::Parse(text);
  std::string expanded = "#";
  for (char c : hex) expanded += {c, c};
  return Color::Parse(expanded);
}

RichText RichText::Parse(std::string_view marked) {
  RichText rich;
  std::vector<std::pair<size_t, Color>> openColors;
  std::vector<size_t> openBolds;
  size_t i = 0;
  while (i < marked.size()) {
    size_t close = marked[i] == '<' ? marked.find('>', i) : std::string_view::npos;
    // Reached by ordinary characters and by a '<' with no '>' after it.
    if (close == std::string_view::npos) {
      rich.text += marked[i++];
      continue;
    }
    std::string_view body = marked.substr(i + 1, close - i - 1);
    size_t here = rich.text.size();
    bool known = true;
    if (body == "b") {
      openBolds.push_back(here);
    } else if (body == "/b" && !openBolds.empty()) {
      rich.bolds.push_back({openBolds.back(), here});
      openBolds.pop_back();
    } else if (body.rfind("color=", 0) == 0 && ParseColor(body.substr(6))) {
      openColors.push_back({here, *ParseColor(body.substr(6))});
    } else if (body == "/color" && !openColors.empty()) {
      rich.colors.push_back({openColors.back().first, here, openColors.back().second});
      openColors.pop_back();
    } else if (body.rfind("sprite ", 0) == 0 && Attribute(body, "name")) {
      rich.pictures.push_back({here, std::string(*Attribute(body, "name"))});
      rich.text += kReplacement;
    } else {
      known = false;
    }
    if (known) {
      i = close + 1;
    } else {
      // Only the '<' is copied, so a tag inside the rejected stretch is still found: in "<<b>x"
      // the first '<' stays text and "<b>" opens bold.
      rich.text += marked[i++];
    }
  }
  // Unclosed tags run to the end, as a reader would expect.
  for (size_t begin : openBolds) rich.bolds.push_back({begin, rich.text.size()});
  for (const auto& [begin, color] : openColors) rich.colors.push_back({begin, rich.text.size(), color});
  return rich;
}

}  // namespace korvath
