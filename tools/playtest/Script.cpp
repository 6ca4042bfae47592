/*
 * Turns script text into numbered commands. Read loads a file or standard input whole and hands it
 * to Parse, which takes it line by line and has Split cut each line into words. No state is kept
 * between calls, and a failure at any stage comes back as false with the reason in `error`.
 */
#include "Script.h"

#include <fmt/format.h>

#include <fstream>
#include <iostream>
#include <sstream>

namespace korvath {

std::string ScriptLine::Rest(size_t first) const {
  std::string rest;
  for (size_t i = first; i < words.size(); ++i) rest += (i > first ? " " : "") + words[i];
  return rest;
}

bool Script::Read(const std::string& path, std::vector<ScriptLine>& lines, std::string& error) {
  std::stringstream text;
  if (path == "-") {
    text << std::cin.rdbuf();
  } else {
    std::ifstream file(path);
    if (!file) {
      error = fmt::format("cannot read {}", path);
      return false;
    }
    text << file.rdbuf();
  }
  return Parse(text.str(), lines, error);
}

bool Script::Parse(const std::string& text, std::vector<ScriptLine>& lines, std::string& error) {
  std::istringstream input(text);
  std::string raw;
  // Skipped lines are counted too, so numbers match the script as an editor shows it.
  for (int number = 1; std::getline(input, raw); ++number) {
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    ScriptLine line{number, raw, {}};
    if (!Split(raw, line.words)) {
      error = fmt::format("line {}: a quote is left open", number);
      return false;
    }
    if (line.words.empty() || line.words[0].starts_with('#')) continue;
    // Lines are appended without clearing the vector, so those before an open quote remain there
    // after a failure.
    lines.push_back(std::move(line));
  }
  return true;
}

bool Script::Split(const std::string& text, std::vector<std::string>& words) {
  words.clear();
  size_t at = 0;
  while (at < text.size()) {
    if (text[at] == ' ' || text[at] == '\t') {
      ++at;
      continue;
    }
    std::string word;
    // A quote opens only at a word's start: `a"b c"` gives `a"b` and `c"`, while `""` gives an
    // empty word.
    if (text[at] == '"') {
      for (++at;; ++at) {
        if (at >= text.size()) return false;
        if (text[at] == '\\' && at + 1 < text.size() && text[at + 1] == '"') {
          word += '"';
          ++at;
        } else if (text[at] == '"') {
          ++at;
          break;
        } else {
          word += text[at];
        }
      }
    } else {
      while (at < text.size() && text[at] != ' ' && text[at] != '\t') word += text[at++];
    }
    words.push_back(std::move(word));
  }
  return true;
}

}  // namespace korvath
