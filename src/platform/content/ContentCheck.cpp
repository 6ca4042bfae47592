/*
 * Loads templates, then scenes, then tables, and last runs the steps registered from elsewhere,
 * gathering the faults of all of them in one list. No stage stops because an earlier one found
 * something, so one run reports everything together, and whether the list is empty decides the
 * exit status.
 */
#include "platform/content/ContentCheck.h"

#include <cstdio>
#include <vector>

#include "platform/content/SceneLoader.h"
#include "platform/content/Tables.h"
#include "platform/content/Templates.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace korvath {
namespace {

std::vector<std::pair<std::string, ContentCheck::Step>>& Steps() {
  static std::vector<std::pair<std::string, ContentCheck::Step>> steps;
  return steps;
}

}  // namespace

void ContentCheck::AddStep(std::string name, Step step) { Steps().emplace_back(std::move(name), std::move(step)); }

ContentErrors ContentCheck::Run() {
  ContentErrors errors;
  Templates::Clear();
  for (const std::string& name : Templates::Names()) Templates::Find(name, errors);
  for (const std::string& scene : SceneLoader::Names()) {
    std::vector<GameObject*> roots;
    SceneLoader::Build(scene, errors, roots);
    // IsAlive is asked for each root just before it is destroyed, as the end of an earlier root
    // may have taken it along.
    for (GameObject* root : roots)
      if (Object::IsAlive(root)) Scene::DestroyNow(*root);
  }
  Tables::CheckAll(errors);
  for (const auto& [name, step] : Steps()) step(errors);
  return errors;
}

int ContentCheck::Main() {
  const ContentErrors errors = Run();
  for (const ContentError& error : errors.All()) std::fprintf(stderr, "%s\n", error.Text().c_str());
  std::fprintf(stderr, "content: %zu fault%s\n", errors.Count(), errors.Count() == 1 ? "" : "s");
  return errors.Empty() ? 0 : 1;
}

}  // namespace korvath
