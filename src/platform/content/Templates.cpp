/*
 * Loads templates by name and keeps one object for each in a registry. Find answers from the
 * registry or hands a parsed file to Build, and Define gives Build a file made from text. Building
 * can call back into Find when a template extends another, so the registry also tracks the names
 * in progress.
 */
#include "platform/content/Templates.h"

#include <map>
#include <memory>
#include <set>

#include "platform/content/Content.h"
#include "platform/content/ContentLoad.h"
#include "platform/content/LoadContext.h"
#include "platform/content/ObjectBuilder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace korvath {
namespace {

// A built template is its object: copies are cloned from it, so its parsed file goes once it is checked.
struct Entry {
  Ref<GameObject> object;  // empty when refused
  std::string path;
};

struct Registry {
  std::map<std::string, Entry, std::less<>> loaded;
  std::set<std::string, std::less<>> loading;  // a template that reaches itself through `from` is a cycle
};

// Never destroyed, like the scene that owns the templates.
Registry& GetRegistry() {
  static Registry& registry = *new Registry;
  return registry;
}

// Both outcomes end in the registry: a good template as its object, a faulty one as an empty
// reference with its path.
GameObject* Build(std::string_view name, std::unique_ptr<XmlFile> file, ContentErrors& errors) {
  Registry& registry = GetRegistry();
  const size_t before = errors.Count();
  GameObject* built = nullptr;
  if (file->Ok()) {
    if (std::string_view(file->Root().name()) != "object") {
      file->Error(file->Root(), "a template is one <object> element", errors);
    } else {
      // Stays listed until the references are resolved and checked, because a reference can lead
      // back to this template as well as `from` can.
      registry.loading.emplace(name);
      LoadContext context(errors);
      context.file = file.get();
      context.inTemplate = true;
      GameObject& object = ObjectBuilder(context).Build(file->Root(), nullptr);
      // "enemies/boss" becomes "boss". Without a slash rfind gives npos, and adding 1 wraps it to
      // 0, so the whole name is used.
      if (!file->Root().attribute("name")) object.SetName(std::string(name.substr(name.rfind('/') + 1)));
      ContentLoad::ResolveReferences(context);
      ContentLoad::Check(context);
      registry.loading.erase(registry.loading.find(name));
      built = &object;
    }
  }
  // Counts only faults added during this build, including those of templates loaded on the way.
  if (built && errors.Count() != before) {
    Scene::DestroyNow(*built);
    built = nullptr;
  }
  Entry& entry = registry.loaded[std::string(name)];
  // Defining a name again destroys the earlier object, and does so even when the new definition
  // was refused.
  if (GameObject* replaced = entry.object.Get()) Scene::DestroyNow(*replaced);
  entry = {Ref<GameObject>(built), file->Path()};
  return built;
}

}  // namespace

GameObject* Templates::Find(std::string_view name, ContentErrors& errors) {
  Registry& registry = GetRegistry();
  if (auto at = registry.loaded.find(name); at != registry.loaded.end()) {
    // An empty reference marks a refusal. It is reported again to each caller, but the file is not
    // parsed a second time.
    if (GameObject* object = at->second.object.Get()) return object;
    errors.Add(at->second.path, 0, fmt::format("the template '{}' was refused", name));
    return nullptr;
  }
  if (registry.loading.count(name)) {
    errors.Add(Content::Path("templates/" + std::string(name) + ".xml"), 0,
               fmt::format("the template '{}' reaches itself while it loads (through from or a reference)", name));
    return nullptr;
  }
  const std::string path = Content::Path("templates/" + std::string(name) + ".xml");
  return Build(name, std::make_unique<XmlFile>(path, errors), errors);
}

GameObject* Templates::Get(std::string_view name) {
  ContentErrors errors;
  GameObject* object = Find(name, errors);
  errors.Log();
  return object;
}

GameObject* Templates::Define(std::string_view name, std::string_view xml, ContentErrors& errors) {
  return Build(name, std::make_unique<XmlFile>(fmt::format("templates/{}.xml", name), xml, errors), errors);
}

std::vector<std::string> Templates::Names() { return Content::List("templates", ".xml"); }

void Templates::Clear() {
  Registry& registry = GetRegistry();
  // Refused entries go too, so the next Find of such a name reads its file again.
  for (auto& [name, entry] : registry.loaded)
    if (GameObject* object = entry.object.Get()) Scene::DestroyNow(*object);
  registry.loaded.clear();
}

}  // namespace korvath
