#pragma once
#include <string>
#include <vector>

namespace korvath {

/// A condition for `expect` (at once) and `until` (within a time limit):
///
///     state NAME OP VALUE     a line of `print state`
///     pref KEY OP VALUE       a stored entry; `pref KEY absent`
///     text TEXT               some text on screen contains TEXT; `no text TEXT`
///     control NAME            a reachable control's path ends with NAME; `no control NAME`
///
/// OP is one of = != < <= > >=; two numbers compare as numbers, anything else as text (= and != only).
class Expectation {
 public:
  /// Reads the words from `first` on; false and why when they make no condition.
  static bool Parse(const std::vector<std::string>& words, size_t first, Expectation& expectation, std::string& error);
  /// Whether it holds now; when not, `found` says what there was instead.
  bool Holds(std::string& found) const;

 private:
  enum class Subject { State, Pref, Text, Control };
  Subject _subject = Subject::State;
  bool _negated = false;  // "no text", "no control", "pref KEY absent"
  std::string _name;
  std::string _op;
  std::string _value;
};

}  // namespace korvath
