/*
 * Finishes a load once its objects exist: the reference texts collected in the context become live
 * targets, then each loaded component or asset describes itself to a checker. ResolveReferences
 * has to run before Check, because until then those references are unassigned. Both report into
 * the context's error list and carry on, and both empty the list they worked through, so a
 * repeated call has nothing left to do.
 */
#include "platform/content/ContentLoad.h"

#include "platform/content/Assets.h"
#include "platform/content/CheckFields.h"
#include "platform/content/LoadContext.h"
#include "platform/content/Templates.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace korvath {
namespace {

// Follows "a/b" segments from `at`: "." stays, ".." climbs, a name goes down to that child.
GameObject* Walk(GameObject* at, std::string_view path) {
  // From a Blade, "../Shield" first climbs to the parent, leaving "Shield", then goes down to that
  // child, leaving nothing. Climbing past a root or missing a child makes `at` null and ends the
  // loop; an empty path returns the start.
  while (at && !path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (step.empty() || step == ".") continue;
    if (step == "..") {
      Transform* parent = at->GetTransform().Parent();
      at = parent ? &parent->GetGameObject() : nullptr;
      continue;
    }
    Transform* child = at->GetTransform().Find(step);
    at = child ? &child->GetGameObject() : nullptr;
  }
  return at;
}

GameObject* FindRoot(const LoadContext& context, std::string_view name) {
  // The roots being loaded are searched first, so a name that also exists in the current scene
  // resolves within the load. Among equal names the first one wins.
  for (GameObject* root : context.roots)
    if (Object::IsAlive(root) && root->Name() == name) return root;
  for (GameObject* root : Scene::Roots())
    if (root->Name() == name) return root;
  return nullptr;
}

// The object itself, or the first of its components, that the reference can hold.
bool Pick(GameObject& object, const PendingRef& pending) {
  // assign refuses a target of the wrong type and leaves the reference as it was, so it doubles as
  // the type test. If several components fit, the first in order is taken.
  if (pending.ops->assign(pending.ref, &object)) return true;
  for (const auto& component : object.Components())
    if (pending.ops->assign(pending.ref, component.get())) return true;
  return false;
}

bool IsPath(std::string_view text) {
  return text == "." || text == ".." || text.starts_with("./") || text.starts_with("../") || text.starts_with("/");
}

// Resolves one reference; on failure returns why.
std::string Resolve(LoadContext& context, const PendingRef& pending) {
  const std::string_view text = pending.text;
  const std::string typeName = PlainTypeName(*pending.ops->type);
  GameObject* object = nullptr;
  if (text.starts_with("/")) {
    if (context.inTemplate) return "a template cannot refer into the scene";
    const std::string_view rest = text.substr(1);
    const size_t slash = rest.find('/');
    // "/UI/StartMenu" looks for the root "UI" and then walks "StartMenu" from it. With no second
    // slash, substr takes the whole rest as the root's name.
    object = FindRoot(context, rest.substr(0, slash));
    if (object && slash != std::string_view::npos) object = Walk(object, rest.substr(slash + 1));
    if (!object) return "no object at that path";
  } else if (IsPath(text)) {
    if (!pending.owner) return "relative paths need an object to start from";
    object = Walk(pending.owner.Get(), text);
    if (!object) return "no object at that path";
  } else if (pending.ops->isAsset) {
    std::string error;
    Asset* asset = Assets::Find(*pending.ops->type, text, &error);
    if (!asset) return error;
    return pending.ops->assign(pending.ref, asset) ? std::string() : fmt::format("'{}' is no {}", text, typeName);
  } else {
    object = Templates::Find(text, context.errors);
    if (!object) return fmt::format("unknown template '{}'", text);
  }
  return Pick(*object, pending) ? std::string() : fmt::format("'{}' has no {}", text, typeName);
}

}  // namespace

void ContentLoad::ResolveReferences(LoadContext& context) {
  // Resolving may load templates, which add pending references of their own context, never to this one.
  for (const PendingRef& pending : context.refs) {
    // An empty text means the reference was resolved; anything else is the reason, reported at the
    // line where the field stands.
    const std::string error = Resolve(context, pending);
    if (!error.empty()) context.unresolved.push_back(pending.ref);
    if (!error.empty())
      context.errors.Add(pending.file->Path(), pending.file->LineAt(pending.offset),
                         fmt::format("missing reference '{}' for {}: {}", pending.text, pending.field, error));
  }
  context.refs.clear();
}

void ContentLoad::Check(LoadContext& context) {
  for (const LoadedEntry& entry : context.loaded) {
    // A target that no longer exists gives null here; both casts then give null too and the entry
    // is skipped.
    Object* target = entry.target.Get();
    if (auto* component = dynamic_cast<Component*>(target)) {
      CheckFields fields(context, entry.file, entry.offset, entry.typeName);
      component->Describe(fields);
    } else if (auto* asset = dynamic_cast<Asset*>(target)) {
      CheckFields fields(context, entry.file, entry.offset, entry.typeName);
      asset->Describe(fields);
    }
  }
  context.loaded.clear();
}

}  // namespace korvath
