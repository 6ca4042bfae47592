#pragma once
#include <string>
#include <vector>

namespace korvath {

/// One command of a playtest script: its line number, its text and its words. Words are split at blanks; a
/// word in double quotes keeps its blanks ("Play again"), and \" inside quotes is a quote.
struct ScriptLine {
  int number = 0;
  std::string text;
  std::vector<std::string> words;

  /// The words from `first` on, joined by single blanks.
  std::string Rest(size_t first) const;
};

/// A playtest script: one command a line; blank lines and lines starting with # are skipped.
class Script {
 public:
  /// Reads `path`, or standard input for "-"; false (and why) when it cannot be read or a quote is left open.
  static bool Read(const std::string& path, std::vector<ScriptLine>& lines, std::string& error);
  static bool Parse(const std::string& text, std::vector<ScriptLine>& lines, std::string& error);
  /// Splits one line into words; false when a quote is left open.
  static bool Split(const std::string& text, std::vector<std::string>& words);
};

}  // namespace korvath
