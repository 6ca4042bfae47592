#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Transform;
class Tree;

/// The trees that stand in the level blocks, pooled per kind ("tree", "birch", "spruce", "cypress", "palms",
/// "dead_trees") since the blocks are reused. The kind follows the world, and in Summerland and Volcano the
/// round's phase. Free trees are parked under `_pullHolder`, which must be inactive: a tree is free exactly when
/// it is not active in the hierarchy.
class TreesController final : public Component {
 public:
  static TreesController* Instance() { return _instance.Get(); }

  /// The kind the blocks are dressed with now.
  std::string PhaseTree() const;
  /// The templates and the pool of a kind (the current one when empty); an unknown kind gives the classic lists.
  const std::vector<Ref<Tree>>& GetTreesPrefs(std::string_view treeType = {});
  std::vector<Ref<Tree>>& GetTreesPull(std::string_view treeType = {});
  /// A free tree of the current kind, made from one of its templates when none is free; null when the kind has
  /// no template.
  Tree* GetTree();
  /// Parks the free trees of a kind.
  void UpdateTrees(std::string_view treeType);
  /// Parks one tree, wherever it stands.
  void Park(Tree& tree);

  void Describe(Fields& fields) override;

 private:
  void Awake() override;

  std::vector<std::string> _phaseTree;
  std::vector<Ref<Tree>> _classicTreesPrefs;
  std::vector<Ref<Tree>> _birchPrefs;
  std::vector<Ref<Tree>> _sprucePrefs;
  std::vector<Ref<Tree>> _cypressPrefs;
  std::vector<Ref<Tree>> _palmsPrefs;
  std::vector<Ref<Tree>> _deadTreesPrefs;
  std::vector<Ref<Tree>> _classicTreesPull;
  std::vector<Ref<Tree>> _birchPull;
  std::vector<Ref<Tree>> _sprucePull;
  std::vector<Ref<Tree>> _cypressPull;
  std::vector<Ref<Tree>> _palmsPull;
  std::vector<Ref<Tree>> _deadTreePull;
  Ref<Transform> _pullHolder;
  static inline Ref<TreesController> _instance;
};

}  // namespace korvath
