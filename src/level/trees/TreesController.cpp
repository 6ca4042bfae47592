/*
 * Hands out trees from one pool per kind and makes a new one only when that pool has none free.
 * PhaseTree picks the kind, and GetTreesPrefs and GetTreesPull turn its name into templates and
 * pool. No separate record marks a tree as taken: InUse judges by the active flags from the tree
 * up to the root. A tree therefore becomes free when its block goes inactive, and parking moves it
 * out from under that block.
 */
#include "level/trees/TreesController.h"

#include <algorithm>

#include "level/LevelController.h"
#include "level/trees/Tree.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/support/Log.h"
#include "platform/support/Random.h"
#include "round/GameController.h"

namespace korvath {

KORVATH_COMPONENT(TreesController);

namespace {

// Whether the tree stands in an active part of the scene now. The cached flag of the hierarchy is refreshed
// from the top down after each object's hooks, so inside a block's enable or disable hook its anchors still
// carry the old value; the chain of own flags is always current.
bool InUse(const Tree& tree) {
  for (const Transform* at = &tree.GetTransform(); at; at = at->Parent())
    if (!at->GetGameObject().ActiveSelf()) return false;
  return true;
}

// Destroyed trees leave null references in the pool; they must be removed before InUse is asked,
// since it is given the dereferenced entry.
void RemoveDead(std::vector<Ref<Tree>>& pool) {
  std::erase_if(pool, [](const Ref<Tree>& tree) { return !tree; });
}

}  // namespace

void TreesController::Describe(Fields& fields) {
  fields("_phaseTree", _phaseTree);
  fields("_classicTreesPrefs", _classicTreesPrefs);
  fields("_birchPrefs", _birchPrefs);
  fields("_sprucePrefs", _sprucePrefs);
  fields("_cypressPrefs", _cypressPrefs);
  fields("_palmsPrefs", _palmsPrefs);
  fields("_deadTreesPrefs", _deadTreesPrefs);
  fields("_pullHolder", _pullHolder);
}

void TreesController::Awake() { _instance = this; }

std::string TreesController::PhaseTree() const {
  switch (LevelController::CurrentWorldName().Value()) {
    case WorldName::Tropics: return "palms";
    case WorldName::Ghostland: return "dead_trees";
    case WorldName::Downhill: return "spruce";
    case WorldName::Summerland:
    case WorldName::Volcano: break;
  }
  const int phase = GameController::Phase().Value();
  // With 4 entries phases 0 to 3 are valid; -1 or 4 logs an error and gives "tree", which leads to
  // the classic lists.
  if (phase < 0 || phase >= static_cast<int>(_phaseTree.size())) {
    Log::Error("{}: no tree kind for phase {}", GetTransform().Path(), phase);
    return "tree";
  }
  return _phaseTree[static_cast<size_t>(phase)];
}

const std::vector<Ref<Tree>>& TreesController::GetTreesPrefs(std::string_view treeType) {
  const std::string kind = treeType.empty() ? PhaseTree() : std::string(treeType);
  if (kind == "birch") return _birchPrefs;
  if (kind == "spruce") return _sprucePrefs;
  if (kind == "cypress") return _cypressPrefs;
  if (kind == "palms") return _palmsPrefs;
  if (kind == "dead_trees") return _deadTreesPrefs;
  return _classicTreesPrefs;
}

// The names tested here must match those in GetTreesPrefs: a kind known to just one of them would
// mix its trees with the classic ones.
std::vector<Ref<Tree>>& TreesController::GetTreesPull(std::string_view treeType) {
  const std::string kind = treeType.empty() ? PhaseTree() : std::string(treeType);
  if (kind == "birch") return _birchPull;
  if (kind == "spruce") return _sprucePull;
  if (kind == "cypress") return _cypressPull;
  if (kind == "palms") return _palmsPull;
  if (kind == "dead_trees") return _deadTreePull;
  return _classicTreesPull;
}

Tree* TreesController::GetTree() {
  const std::string kind = PhaseTree();
  std::vector<Ref<Tree>>& pool = GetTreesPull(kind);
  RemoveDead(pool);
  // The tree found is returned as it stands, perhaps still under the anchor of a disabled block,
  // so the caller has to position and parent it.
  const auto free = std::find_if(pool.begin(), pool.end(), [](const Ref<Tree>& tree) { return !InUse(*tree); });
  if (free != pool.end()) return free->Get();
  const std::vector<Ref<Tree>>& prefs = GetTreesPrefs(kind);
  if (prefs.empty()) {
    Log::Error("{}: no tree template of the kind {}", GetTransform().Path(), kind);
    return nullptr;
  }
  // A kind of one template needs no draw, which leaves the round's sequence of numbers as it was.
  const size_t index = prefs.size() == 1 ? 0 : static_cast<size_t>(Random::Range(0, static_cast<int>(prefs.size())));
  const Ref<Tree>& pick = prefs[index];
  Tree& made = Instantiate(*pick);
  pool.emplace_back(&made);
  return &made;
}

void TreesController::UpdateTrees(std::string_view treeType) {
  std::vector<Ref<Tree>>& pool = GetTreesPull(treeType);
  RemoveDead(pool);
  // Goes through the kind's whole pool, not one block's trees; those standing in blocks that are
  // still active count as in use and stay put.
  for (const Ref<Tree>& tree : pool)
    if (!InUse(*tree)) tree->GetTransform().SetParent(_pullHolder.Get());
}

// Works on a tree in use too: standing under the inactive holder is what makes it free for a later
// GetTree.
void TreesController::Park(Tree& tree) { tree.GetTransform().SetParent(_pullHolder.Get()); }

}  // namespace korvath
