// Cloning a template of ten objects, as a level block or a monster is spawned.
#include <benchmark/benchmark.h>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Fields.h"
#include "platform/content/Templates.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/support/Log.h"

namespace korvath {
namespace {

// A component of the usual size: a few numbers, a text, references inside and outside the tree, a list.
class Part final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("_speed", _speed).AtLeast(0);
    fields("_count", _count);
    fields("_label", _label);
    fields("_offset", _offset);
    // Optional because several Parts in the template, such as the one on A1, name no _next.
    fields("_next", _next).Optional();
    fields("_weights", _weights);
  }

 private:
  float _speed = 1;
  int _count = 0;
  std::string _label;
  glm::vec2 _offset{0, 0};
  Ref<GameObject> _next;
  std::vector<float> _weights;
};
KORVATH_COMPONENT(Part);

// Ten objects: the root, A to D with one child each, and the inactive E. The _next paths are
// relative to the object holding the Part, and A, B, C and D form a ring, so a reference may point
// to an object that comes later in the text.
const char* kTemplate = R"(<object name="Block">
  <Part _speed="2" _label="root" _next="./A" _weights="1, 2, 3"/>
  <object name="A" position="1 0"><Part _next="../B"/><object name="A1"><Part/></object></object>
  <object name="B" position="2 0"><Part _next="../C"/><object name="B1"><Part/></object></object>
  <object name="C" position="3 0"><Part _next="../D"/><object name="C1"><Part/></object></object>
  <object name="D" position="4 0"><Part _next="../A"/><object name="D1"><Part _label="leaf"/></object></object>
  <object name="E" active="false"><Part/></object>
</object>)";

void CloneTenObjects(benchmark::State& state) {
  ContentErrors errors;
  GameObject* block = Templates::Define("bench/block", kTemplate, errors);
  if (!block) {
    state.SkipWithError(errors.All().front().Text().c_str());
    return;
  }
  int made = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(&Instantiate(*block, glm::vec3(made, 0, 0)));
    // Clones are cleared after every 256 with the clock stopped, so the scene stays bounded and
    // unloading isn't counted as cloning. The block itself is used again after each Unload.
    if (++made % 256 == 0) {
      state.PauseTiming();
      Scene::Unload(false);
      state.ResumeTiming();
    }
  }
  // Removes the remainder, for example 44 clones after 300 passes, and then the template, so that
  // a repeated call can define the same name afresh.
  Scene::Unload(false);
  Templates::Clear();
}
BENCHMARK(CloneTenObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvath
