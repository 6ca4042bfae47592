#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace korvath {

class Fields;

/// Names a template by its path among the packaged templates, so that a world's blocks are loaded only when one
/// is first laid. The identifier is the authoring tool's and is not read at run time.
class AssetReference {
 public:
  const std::string& Path() const { return _path; }
  void SetPath(std::string path) { _path = std::move(path); }
  void Describe(Fields& fields);

 private:
  std::string _path;
  std::string _guid;
};

/// A reference to a level block template.
class LevelBlockReference : public AssetReference {};
/// A reference to a background object template.
class BackgroundObjectReference : public AssetReference {};

/// One world's road: its initial block, standard blocks with the phases each may appear in, boss blocks and
/// far scenery. Bit p of a standard block's map entry lets it be chosen in phase p; bit 31 serves phase -1.
class WorldData {
 public:
  const LevelBlockReference& InitialLevelBlockReference() const { return _initialLevelBlock; }
  const std::vector<int32_t>& PhaseBorders() const { return _phaseBorders; }
  const std::vector<LevelBlockReference>& LevelBlockReferences() const { return _levelBlocks; }
  const glm::vec3& BackgroundObjectsOffset() const { return _backgroundObjectsOffset; }
  const std::vector<BackgroundObjectReference>& BackgroundObjectReferences() const { return _backgroundObjects; }
  const std::vector<LevelBlockReference>& BossLevelBlockReferences() const { return _bossLevelBlocks; }
  const std::vector<int32_t>& PhaseBlockMap() const { return _phaseBlockMap; }

  /// The standard blocks allowed in `phase` (bit phase mod 32), ascending, without `excludeId`.
  std::vector<int> GetPhaseLevelBlockIds(int phase, int excludeId) const;

  void Describe(Fields& fields);

 private:
  LevelBlockReference _initialLevelBlock;
  std::vector<int32_t> _phaseBorders;
  std::vector<LevelBlockReference> _levelBlocks;
  glm::vec3 _backgroundObjectsOffset{0, 0, 0};
  std::vector<BackgroundObjectReference> _backgroundObjects;
  std::vector<LevelBlockReference> _bossLevelBlocks;
  std::vector<int32_t> _phaseBlockMap;
};

}  // namespace korvath
