#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/content/ContentErrors.h"
#include "platform/content/Fields.h"
#include "platform/content/Templates.h"
#include "platform/scene/Application.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routines.h"
#include "platform/scene/Scene.h"
#include "platform/support/Log.h"
#include "platform/time/Time.h"

namespace korvath::testing {

/// A clean scene and clocks for each test; error log lines are collected, and a test fails on any it did not
/// take out of `errors`.
class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset();
    Log::SetEcho(false);
    _token = Log::AddListener([this](Log::Level level, std::string_view line) {
      if (level == Log::Level::Error) errors.emplace_back(line);
    });
  }
  void TearDown() override {
    Reset();
    Log::RemoveListener(_token);
    Log::SetEcho(true);
    EXPECT_TRUE(errors.empty()) << "unexpected error: " << (errors.empty() ? "" : errors.front());
  }
  static void Reset() {
    Scene::Unload(false);
    Scene::CarryOutDestruction();
    Routines::Clear();
    FrameLoop::ResetClocks();
    Application::Reset();
  }
  /// Runs frames of 1/60 s.
  static void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) FrameLoop::RunFrame(1.0 / 60);
  }
  /// Adds a template from XML; the test fails on any fault in it.
  static GameObject* Define(const std::string& name, const std::string& xml) {
    ContentErrors faults;
    GameObject* made = Templates::Define(name, xml, faults);
    EXPECT_TRUE(made && faults.All().empty()) << (faults.All().empty() ? "" : faults.All().front().Text());
    return made;
  }
  /// A copy of a template added from XML.
  static GameObject& Make(const std::string& name, const std::string& xml) { return Instantiate(*Define(name, xml)); }
  /// Takes the collected errors out, so that TearDown does not fail on them.
  std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

  std::vector<std::string> errors;

 private:
  int _token = 0;
};

/// Records its hooks as "name:Hook" lines in a shared journal.
class Recorder : public Component {
 public:
  static inline std::vector<std::string>* journal = nullptr;
  std::string label = "r";

 protected:
  void Note(const char* hook) {
    if (journal) journal->push_back(label + ":" + hook);
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

}  // namespace korvath::testing
