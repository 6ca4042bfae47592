/*
 * Keeps one process-wide set of playtest extensions, filled through the Add and Set calls and read
 * back by the query calls. State runs the printers in registration order over one shared list, so
 * each sees the lines added before it. Nothing here locks.
 */
#include "PlaytestHooks.h"

#include <algorithm>
#include <map>

namespace korvath {
namespace {

struct Hooks {
  std::vector<PlaytestHooks::StatePrinter> printers;
  PlaytestHooks::Autoplay autoplay;
  std::map<std::string, PlaytestHooks::Command> commands;
  std::vector<std::string> allowed;
  std::vector<std::string> bootCommands;
};

// Built on the first call, so a static initialiser in another source file can register whatever
// the initialisation order.
Hooks& Registered() {
  static Hooks hooks;
  return hooks;
}

}  // namespace

void PlaytestHooks::AddStatePrinter(StatePrinter printer) { Registered().printers.push_back(std::move(printer)); }
void PlaytestHooks::SetAutoplay(Autoplay autoplay) { Registered().autoplay = std::move(autoplay); }
void PlaytestHooks::AddCommand(std::string name, Command command) {
  // Registering a name again replaces its earlier command.
  Registered().commands.insert_or_assign(std::move(name), std::move(command));
}
void PlaytestHooks::AddBootCommand(std::string name, Command command) {
  // Copied before the next line moves the name away; in reverse order an unspecified string would
  // be stored.
  Registered().bootCommands.push_back(name);
  AddCommand(std::move(name), std::move(command));
}
bool PlaytestHooks::IsBootCommand(const std::string& name) {
  const auto& names = Registered().bootCommands;
  return std::find(names.begin(), names.end(), name) != names.end();
}
void PlaytestHooks::AllowError(std::string text) { Registered().allowed.push_back(std::move(text)); }

PlaytestHooks::StateLines PlaytestHooks::State() {
  StateLines lines;
  for (const StatePrinter& printer : Registered().printers) printer(lines);
  return lines;
}

// Empty until SetAutoplay has run, and calling an empty std::function throws, so test it first.
const PlaytestHooks::Autoplay& PlaytestHooks::GetAutoplay() { return Registered().autoplay; }

const PlaytestHooks::Command* PlaytestHooks::FindCommand(const std::string& name) {
  auto found = Registered().commands.find(name);
  return found == Registered().commands.end() ? nullptr : &found->second;
}

const std::vector<std::string>& PlaytestHooks::AllowedErrors() { return Registered().allowed; }

}  // namespace korvath
