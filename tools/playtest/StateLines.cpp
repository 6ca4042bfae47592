#include "StateLines.h"

#include <fmt/format.h>

#include "PlaytestHooks.h"
#include "platform/scene/Application.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Preferences.h"
#include "platform/time/Time.h"

namespace korvath {

std::vector<std::pair<std::string, std::string>> StateLines() {
  std::vector<std::pair<std::string, std::string>> lines = {
      {"frame", fmt::format("{}", Time::FrameCount())},    {"time", fmt::format("{:.3f}", Time::Now())},
      {"timeScale", fmt::format("{}", Time::TimeScale())}, {"objects", fmt::format("{}", Scene::ObjectCount())},
      {"quit", Application::QuitRequested() ? "1" : "0"},
  };
  for (auto& line : PlaytestHooks::State()) lines.push_back(std::move(line));
  return lines;
}

std::string PreferenceText(const std::string& key) {
  switch (Preferences::TypeOf(key).value_or(Preferences::Type::Text)) {
    case Preferences::Type::Int: return fmt::format("{}", Preferences::GetInt(key));
    case Preferences::Type::Float: return fmt::format("{}", Preferences::GetFloat(key));
    case Preferences::Type::Text: return Preferences::GetString(key);
  }
  return {};
}

}  // namespace korvath
