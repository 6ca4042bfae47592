/*
 * Feeds damaged template text to the loader, round after round, and passes if the process
 * survives. Each round starts from the same sample, damages it and clears the templates again.
 */
#include "platform/content/ContentFixture.h"
#include "platform/support/Random.h"

namespace korvath::testing {
namespace {

using BadContentTest = ContentTest;

// Content cut and spliced at random is refused or loaded, never a crash (the sanitizer build runs this too).
TEST_F(BadContentTest, MangledTemplatesNeverCrash) {
  const std::string good = R"(<object name="Vent" position="1 2 3" layer="9">
  <Vent _fuse="1.5" _count="3" _kind="Saw|Lava" _tint="#ff000080" _offset="0.5 -1" _target="./Nozzle"
        _blade="./Nozzle" _weights="1, 2.5, 3"><_drops><item weight="2" target="."/></_drops><_main weight="4"/></Vent>
  <object name="Nozzle" from="missing"><Vent _target="../.."/></object>
</object>)";
  // A fixed seed makes every run produce the same texts, so a failure can be repeated.
  Random::Seed(7);
  for (int round = 0; round < 300; ++round) {
    std::string text = good;
    for (int cut = 0; cut < 3; ++cut) {
      const size_t at = static_cast<size_t>(Random::Range(0, static_cast<int>(text.size())));
      const size_t length = static_cast<size_t>(Random::Range(0, 12));
      const size_t from = static_cast<size_t>(Random::Range(0, static_cast<int>(good.size())));
      // Cuts out a short piece and puts in one taken from the intact sample, so the result still
      // looks much like a template. The length is capped at what is left of the text.
      text.replace(at, std::min(length, text.size() - at),
                   good.substr(from, static_cast<size_t>(Random::Range(0, 12))));
    }
    faults = {};
    Define("mangled", text);
    Templates::Clear();
  }
  // Refused texts are expected here, so their errors are taken and dropped.
  TakeErrors();
}

}  // namespace
}  // namespace korvath::testing
