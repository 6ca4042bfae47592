/*
 * Builds the objects of all files in a scene's folder through one shared LoadContext, then
 * resolves references and checks the loaded fields. Load adds logging, placing and the Loaded
 * event on top of Build. A faulty file or element is reported and skipped, and the rest is still
 * built.
 */
#include "platform/content/SceneLoader.h"

#include <filesystem>
#include <memory>

#include "platform/content/Content.h"
#include "platform/content/ContentLoad.h"
#include "platform/content/LoadContext.h"
#include "platform/content/ObjectBuilder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace korvath {
namespace {

std::string& CurrentScene() {
  static std::string current;
  return current;
}

}  // namespace

bool SceneLoader::Build(std::string_view scene, ContentErrors& errors, std::vector<GameObject*>& roots) {
  // The caller's errors may already hold entries, so success means that none were added.
  const size_t before = errors.Count();
  const std::string folder = "scenes/" + std::string(scene);
  const std::vector<std::string> parts = Content::List(folder, ".xml");
  if (parts.empty()) errors.Add(Content::Path(folder), 0, "no scene here");
  // The context keeps plain pointers to these files for later error reports. Holding each by
  // unique_ptr keeps its address fixed while the vector grows, and all live until Check is done.
  std::vector<std::unique_ptr<XmlFile>> files;
  LoadContext context(errors);
  for (const std::string& part : parts) {
    files.push_back(std::make_unique<XmlFile>(Content::Path(folder + "/" + part + ".xml"), errors));
    const XmlFile& file = *files.back();
    if (!file.Ok()) continue;
    context.file = &file;
    if (std::string_view(file.Root().name()) != "scene") {
      file.Error(file.Root(), "a scene file is one <scene> element", errors);
      continue;
    }
    for (pugi::xml_node element : Elements(file.Root())) {
      if (std::string_view(element.name()) != "object") {
        file.Error(element, fmt::format("a scene holds <object> elements, not <{}>", element.name()), errors);
        continue;
      }
      context.roots.push_back(&ObjectBuilder(context).Build(element, nullptr));
    }
  }
  // Runs after the last file, so an object may refer to one from a later file.
  ContentLoad::ResolveReferences(context);
  ContentLoad::Check(context);
  roots = context.roots;
  return errors.Count() == before;
}

bool SceneLoader::Load(std::string_view scene) {
  ContentErrors errors;
  std::vector<GameObject*> roots;
  const bool sound = Build(scene, errors, roots);
  errors.Log();
  // Set before placing, so that objects waking in Place already read the new name.
  CurrentScene() = std::string(scene);
  Scene::Place(roots);
  Loaded.Invoke(CurrentScene());
  return sound;
}

std::vector<std::string> SceneLoader::Names() {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  // With an error code, a missing folder gives an empty list instead of an exception.
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(Content::Path("scenes"), error))
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

const std::string& SceneLoader::Current() { return CurrentScene(); }

}  // namespace korvath
