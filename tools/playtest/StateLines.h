#pragma once
#include <string>
#include <utility>
#include <vector>

namespace korvath {

/// The lines of `print state`: the platform's (frame, time, objects) and then the game's, from its hooks.
std::vector<std::pair<std::string, std::string>> StateLines();
/// A stored entry as `print prefs` shows it.
std::string PreferenceText(const std::string& key);

}  // namespace korvath
