/*
 * Takes a tree from TreesController for each anchor on enabling, and on disabling asks the
 * controller to park what is no longer in use. `_treeType` keeps the kind used for dressing, so
 * the release goes to that pool even if the current kind has changed since.
 */
#include "level/trees/TreeHolder.h"

#include "level/trees/Tree.h"
#include "level/trees/TreesController.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace korvath {

KORVATH_COMPONENT(TreeHolder);

void TreeHolder::Describe(Fields& fields) { fields("Trees", Trees); }

void TreeHolder::OnEnable() {
  TreesController* trees = TreesController::Instance();
  if (!trees) return;
  _treeType = trees->PhaseTree();
  for (const Ref<GameObject>& anchor : Trees) {
    if (!anchor) continue;
    Tree* tree = trees->GetTree();
    if (!tree) return;
    Transform& at = anchor->GetTransform();
    tree->GetTransform().SetPosition(at.Position());
    // Must come before the next GetTree call: under an active anchor the tree counts as in use and
    // is not handed out twice.
    tree->GetTransform().SetParent(&at);
  }
}

void TreeHolder::Redress() {
  TreesController* trees = TreesController::Instance();
  if (!trees || !GetGameObject().ActiveInHierarchy() || trees->PhaseTree() == _treeType) return;
  for (const Ref<GameObject>& anchor : Trees)
    if (anchor)
      for (Tree* tree : anchor->GetComponentsInChildren<Tree>()) trees->Park(*tree);
  OnEnable();
}

void TreeHolder::OnDisable() {
  if (TreesController* trees = TreesController::Instance()) trees->UpdateTrees(_treeType);
}

}  // namespace korvath
