/*
 * Fills a WorldData in memory by running its own Describe against a small Fields visitor, then
 * checks which block ids GetPhaseLevelBlockIds returns for a table of phases and excluded ids.
 */
#include "level/WorldData.h"

#include <gtest/gtest.h>

#include <vector>

#include "level/LevelController.h"
#include "platform/content/Fields.h"

namespace korvath {
namespace {

// Sets a world's phase map through the loader-facing description, as content would.
class MapFields final {
 public:
  static WorldData With(std::vector<int32_t> map) {
    WorldData data;
    Writer writer(std::move(map));
    data.Describe(writer);
    return data;
  }

 private:
  // Only OnList acts. It gets the list as a bare pointer, so each cast must match the element type
  // that Describe registers under that name.
  struct Writer final : Fields {
    explicit Writer(std::vector<int32_t> map) : Fields(Mode::Load), _map(std::move(map)) {}
    FieldRule& OnScalar(std::string_view, void*, const fields_detail::ScalarOps&) override { return NoRule(); }
    FieldRule& OnReference(std::string_view, void*, const fields_detail::RefOps&) override { return NoRule(); }
    FieldRule& OnRecord(std::string_view, void*, const fields_detail::RecordOps&) override { return NoRule(); }
    FieldRule& OnList(std::string_view name, void* list, const fields_detail::ListOps&) override {
      if (name == "_phaseBlockMap") *static_cast<std::vector<int32_t>*>(list) = _map;
      // One block reference per map entry keeps the two lists the same length.
      if (name == "_levelBlocks") static_cast<std::vector<LevelBlockReference>*>(list)->resize(_map.size());
      return NoRule();
    }
    std::vector<int32_t> _map;
  };
};

TEST(WorldDataTest, PhaseCandidatesFollowTheMapAndSkipTheLastBlock) {
  const int32_t phase0 = 1, phase1 = 2, any = static_cast<int32_t>(0x80000000u);
  const WorldData data = MapFields::With({phase0 | phase1, phase0, phase1, any, phase0 | any});
  struct Case {
    int phase, exclude;
    std::vector<int> ids;
  };
  // A phase picks the entries with its bit set: phase 0 tests bit 0 and finds ids 0, 1 and 4, and
  // excluding 1 leaves 0 and 4. Phases -1 and 31 both reach bit 31, and 33 reaches bit 1. Entry 3
  // is absent for phase 0, so the top bit does not stand for every phase.
  const Case cases[] = {
      {0, -1, {0, 1, 4}}, {0, 1, {0, 4}}, {1, -1, {0, 2}},  {1, 0, {2}},
      {-1, -1, {3, 4}},   {31, 3, {4}},   {33, -1, {0, 2}},  // phases wrap at 32 bits
      {5, -1, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(data.GetPhaseLevelBlockIds(c.phase, c.exclude), c.ids) << c.phase;
}

}  // namespace
}  // namespace korvath
