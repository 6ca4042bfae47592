#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace korvath {

struct ScriptLine;

/// Where the game's own playtest code plugs in: what `print state` prints of the game, the player behind
/// `autoplay`, commands of its own (profiles, placing a template) and error lines that are expected. That code
/// lives in tools/playtest beside this file and registers from a static initialiser; the game itself never
/// sees any of it.
class PlaytestHooks {
 public:
  using StateLines = std::vector<std::pair<std::string, std::string>>;
  /// Appends `name=value` lines for `print state` and `expect state`.
  using StatePrinter = std::function<void(StateLines& lines)>;
  /// Plays by touches alone until the score reaches `points` or the hero dies; false (and why) on failure.
  using Autoplay = std::function<bool(int points, std::string& failure)>;
  using Command = std::function<bool(const ScriptLine& line, std::string& failure)>;

  static void AddStatePrinter(StatePrinter printer);
  static void SetAutoplay(Autoplay autoplay);
  /// A command named by the first word of a line; commands of the playtest itself come first.
  static void AddCommand(std::string name, Command command);
  /// A command that runs before the game boots, like `set` (the game boots at the next command that runs it).
  static void AddBootCommand(std::string name, Command command);
  static bool IsBootCommand(const std::string& name);
  /// Error lines that contain `text` are allowed in every script.
  static void AllowError(std::string text);

  static StateLines State();
  static const Autoplay& GetAutoplay();
  static const Command* FindCommand(const std::string& name);
  static const std::vector<std::string>& AllowedErrors();
};

}  // namespace korvath
