/*
 * Turns the words of a condition into a subject, a name and, for state and pref, a comparison,
 * then checks it against the running game. Parse settles the form once; Holds looks the value up
 * afresh at each call and puts what it saw into `found`, whether or not the condition holds.
 */
#include "Expectation.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

#include "PlaytestHooks.h"
#include "StateLines.h"
#include "UiProbe.h"
#include "platform/storage/Preferences.h"

namespace korvath {
namespace {

// The whole text has to be a number: `12` and `-0.5` are, while `12s`, `5,6` and an empty text are
// not.
std::optional<double> Number(const std::string& text) {
  double value = 0;
  auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Two numbers compare by value, so `1.0` equals `1` and `10` is greater than `9`; otherwise the
// texts must match exactly.
bool Compare(const std::string& actual, const std::string& op, const std::string& expected) {
  std::optional<double> a = Number(actual), b = Number(expected);
  if (a && b) {
    if (op == "=" || op == "==") return *a == *b;
    if (op == "!=") return *a != *b;
    if (op == "<") return *a < *b;
    if (op == "<=") return *a <= *b;
    if (op == ">") return *a > *b;
    return *a >= *b;
  }
  if (op == "=" || op == "==") return actual == expected;
  if (op == "!=") return actual != expected;
  // An ordering against a value that is no number, such as `-`, does not hold.
  return false;
}

bool IsOp(const std::string& word) {
  return word == "=" || word == "==" || word == "!=" || word == "<" || word == "<=" || word == ">" || word == ">=";
}

}  // namespace

// A `first` past the end leaves no words and ends in the usage error. `e` should come in fresh,
// since _negated is only ever set to true here.
bool Expectation::Parse(const std::vector<std::string>& words, size_t first, Expectation& e, std::string& error) {
  std::vector<std::string> w(words.begin() + static_cast<std::ptrdiff_t>(std::min(first, words.size())), words.end());
  if (!w.empty() && w[0] == "no") {
    e._negated = true;
    w.erase(w.begin());
  }
  auto rest = [&](size_t from) {
    std::string joined;
    for (size_t i = from; i < w.size(); ++i) joined += (i > from ? " " : "") + w[i];
    return joined;
  };
  if (w.size() >= 2 && (w[0] == "text" || w[0] == "control")) {
    e._subject = w[0] == "text" ? Subject::Text : Subject::Control;
    e._name = rest(1);
    return true;
  }
  // Absence is stored as a negated pref without an operator, which is how Holds tells it from a
  // comparison.
  if (!e._negated && w.size() == 3 && w[0] == "pref" && w[2] == "absent") {
    e._subject = Subject::Pref;
    e._name = w[1];
    e._negated = true;
    return true;
  }
  if (!e._negated && w.size() >= 4 && (w[0] == "state" || w[0] == "pref") && IsOp(w[2])) {
    e._subject = w[0] == "state" ? Subject::State : Subject::Pref;
    e._name = w[1];
    e._op = w[2];
    e._value = rest(3);
    // Refused here because Compare would otherwise just answer false at every check, as with
    // `state barrels > many`.
    if (e._op != "=" && e._op != "==" && e._op != "!=" && !Number(e._value)) {
      error = fmt::format("{} compares numbers only", e._op);
      return false;
    }
    return true;
  }
  error = "expected: state NAME OP VALUE | pref KEY OP VALUE | pref KEY absent | [no] text TEXT | [no] control NAME";
  return false;
}

bool Expectation::Holds(std::string& found) const {
  switch (_subject) {
    case Subject::State: {
      for (const auto& [name, value] : StateLines())
        if (name == _name) {
          found = fmt::format("{}={}", name, value);
          return Compare(value, _op, _value);
        }
      found = fmt::format("no state {}", _name);
      return false;
    }
    case Subject::Pref: {
      // A missing entry satisfies only `absent`; even `!=` fails on it.
      if (!Preferences::HasKey(_name)) {
        found = fmt::format("no entry {}", _name);
        return _negated;
      }
      std::string value = PreferenceText(_name);
      found = fmt::format("{}={}", _name, value);
      return !_negated && Compare(value, _op, _value);
    }
    case Subject::Text: {
      for (const auto& [path, text] : UiProbe::VisibleTexts())
        if (text.find(_name) != std::string::npos) {
          found = fmt::format("{} shows \"{}\"", path, text);
          return !_negated;
        }
      found = fmt::format("no text on screen contains \"{}\"", _name);
      return _negated;
    }
    case Subject::Control: {
      UiProbe::Control control;
      bool reachable = UiProbe::Find(_name, control, found);
      if (reachable) found = fmt::format("{} is reachable", control.path);
      // On a miss `found` keeps what Find put there. With `no`, the condition holds exactly when
      // the control is not reachable.
      return reachable != _negated;
    }
  }
  return false;
}

}  // namespace korvath
