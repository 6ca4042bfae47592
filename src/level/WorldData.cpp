/*
 * Binds a world's road data to its fields and picks the standard blocks a phase may use.
 */
#include "level/WorldData.h"

#include "platform/content/Fields.h"

namespace korvath {

void AssetReference::Describe(Fields& fields) {
  fields("_path", _path);
  fields("_guid", _guid);
}

std::vector<int> WorldData::GetPhaseLevelBlockIds(int phase, int excludeId) const {
  // Phase -1 lands on bit 31 through the modulo of its two's-complement form.
  const uint32_t bit = 1u << (static_cast<uint32_t>(phase) % 32u);
  std::vector<int> ids;
  // Stops at the shorter list, so a block without a map entry is not chosen. With three blocks and
  // the map {1, 3, 2}, phase 1 has mask 2 and gives ids 1 and 2.
  for (size_t i = 0; i < _phaseBlockMap.size() && i < _levelBlocks.size(); ++i)
    if (static_cast<int>(i) != excludeId && (static_cast<uint32_t>(_phaseBlockMap[i]) & bit) != 0)
      ids.push_back(static_cast<int>(i));
  return ids;
}

void WorldData::Describe(Fields& fields) {
  fields("_initialLevelBlock", _initialLevelBlock);
  fields("_phaseBorders", _phaseBorders);
  fields("_levelBlocks", _levelBlocks);
  fields("_backgroundObjectsOffset", _backgroundObjectsOffset);
  fields("_backgroundObjects", _backgroundObjects);
  fields("_bossLevelBlocks", _bossLevelBlocks);
  fields("_phaseBlockMap", _phaseBlockMap);
}

}  // namespace korvath
