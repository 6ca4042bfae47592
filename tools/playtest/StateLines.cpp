/*
 * Gathers the playtest's state as name and value pairs of text, the platform's first and the
 * registered hooks' after them, and turns single stored preferences into text.
 */
#include "StateLines.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "PlaytestHooks.h"
#include "platform/scene/Application.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Preferences.h"
#include "platform/time/Time.h"

namespace korvath {
namespace {

// The game process's resident memory in KiB, as /proc/self/status counts it.
std::string ResidentKiB() {
  std::ifstream status("/proc/self/status");
  // The number starts after the six characters of `VmRSS:`; strtol skips the blanks before it and
  // stops at the unit, so `VmRSS:   2048 kB` gives 2048. Without such a line, or without the file,
  // the result is `-`.
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::to_string(std::strtol(line.c_str() + 6, nullptr, 10));
  return "-";
}

}  // namespace

std::vector<std::pair<std::string, std::string>> StateLines() {
  std::vector<std::pair<std::string, std::string>> lines = {
      {"frame", fmt::format("{}", Time::FrameCount())},    {"time", fmt::format("{:.3f}", Time::Now())},
      {"timeScale", fmt::format("{}", Time::TimeScale())}, {"objects", fmt::format("{}", Scene::ObjectCount())},
      {"quit", Application::QuitRequested() ? "1" : "0"},  {"rss", ResidentKiB()},
  };
  for (auto& line : PlaytestHooks::State()) lines.push_back(std::move(line));
  return lines;
}

std::string PreferenceText(const std::string& key) {
  // A key with no stored type is read as text.
  switch (Preferences::TypeOf(key).value_or(Preferences::Type::Text)) {
    case Preferences::Type::Int: return fmt::format("{}", Preferences::GetInt(key));
    case Preferences::Type::Float: return fmt::format("{}", Preferences::GetFloat(key));
    case Preferences::Type::Text: return Preferences::GetString(key);
  }
  return {};
}

}  // namespace korvath
