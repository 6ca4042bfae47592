#pragma once
#include <string>
#include <vector>

namespace korvath {

/// Starts a program found on PATH with these arguments (`argv[0]` is the program), without a shell, and does
/// not wait for it; its exit is collected in the background. False when it could not be started.
bool SpawnProgram(const std::vector<std::string>& argv);
/// Whether a program of that name is on PATH and executable.
bool ProgramOnPath(const std::string& name);

}  // namespace korvath
