/*
 * Gives content tests an empty set of templates and a sample component whose fields cover numbers,
 * text, an enum, a colour, a vector, references, lists and nested structs. A test hands XML to
 * Define, which passes the shared `faults` collector on to Templates, and Faults() then turns what
 * was gathered into "line: reason" strings to match against. Describe binds members to their XML
 * names and attaches the rules that the tests break on purpose.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Fields.h"
#include "platform/content/Templates.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFixture.h"
#include "platform/support/Color.h"

namespace korvath::testing {

enum class Hazard { Lava, Spikes, Saw };

struct Drop {
  float weight = 1;
  Ref<GameObject> target;
  void Describe(Fields& fields) {
    fields("weight", weight).AtLeast(0);
    fields("target", target).Optional();
  }
};

/// A component with one field of every kind the loader handles.
class Vent final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("_fuse", _fuse).Above(0);
    fields("_count", _count).Range(0, 10);
    fields("_label", _label);
    fields("_kind", _kind);
    fields("_tint", _tint);
    fields("_offset", _offset);
    // Unlike _blade, this has no Optional(), so even a bare <Vent/> is refused until its content
    // names a target.
    fields("_target", _target);
    fields("_blade", _blade).Optional();
    fields("_weights", _weights).AtLeast(0);
    fields("_drops", _drops);
    fields("_main", _main);
    fields.Message("Erupt", &Vent::Erupt);
    fields.Message("Charge", &Vent::Charge);
  }
  void Erupt() { ++erupted; }
  void Charge(int amount) { charged += amount; }

  float _fuse = 2;
  int _count = 0;
  std::string _label;
  Hazard _kind = Hazard::Lava;
  Color _tint;
  glm::vec2 _offset{0, 0};
  Ref<GameObject> _target;
  Ref<Vent> _blade;
  std::vector<float> _weights;
  std::vector<Drop> _drops;
  Drop _main;
  int erupted = 0;
  int charged = 0;
};

/// Content tests build templates from text; each test starts without templates.
class ContentTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // Templates are reached through static calls and so outlast the fixture object; clearing here
    // and in TearDown keeps names like "vent" from leaking between tests.
    Templates::Clear();
  }
  void TearDown() override {
    Templates::Clear();
    SceneTest::TearDown();
  }
  GameObject* Define(const std::string& name, const std::string& xml) { return Templates::Define(name, xml, faults); }
  /// The reasons of the faults found, with their line.
  std::vector<std::string> Faults() const {
    std::vector<std::string> found;
    for (const ContentError& error : faults.All()) found.push_back(std::to_string(error.line) + ": " + error.reason);
    return found;
  }

  ContentErrors faults;
};

}  // namespace korvath::testing

// Maps the text in XML to the value: _kind="Saw" reads as Hazard::Saw, while a name not listed
// here, such as "Ice", is reported as a bad value.
template <>
struct korvath::EnumNames<korvath::testing::Hazard> {
  static constexpr std::pair<const char*, korvath::testing::Hazard> values[] = {
      {"Lava", korvath::testing::Hazard::Lava},
      {"Spikes", korvath::testing::Hazard::Spikes},
      {"Saw", korvath::testing::Hazard::Saw}};
};
