#pragma once
#include <string>

namespace korvath {

class GameProcess;
struct ScriptLine;

enum class CommandResult { Unknown, Passed, Failed };

/// Runs one of the playtest's own commands (see docs/playtest.md); `failure` says why when it failed.
CommandResult RunCommand(GameProcess& game, const ScriptLine& line, std::string& failure);

}  // namespace korvath
