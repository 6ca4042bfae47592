/*
 * Keeps one process-wide table from asset type to its loader and the assets loaded so far, which
 * the table owns. Find answers from that table first and runs the loader only on a miss, so a
 * loader must be registered before its type is asked for.
 */
#include "platform/content/Assets.h"

#include <map>
#include <unordered_map>

#include "platform/content/Fields.h"
#include "platform/support/Log.h"

namespace korvath {
namespace {

struct TypeEntry {
  std::string name;
  Assets::Loader loader;
  std::map<std::string, std::unique_ptr<Asset>, std::less<>> loaded;
};

// Never destroyed: assets left at exit are not torn down after the object table.
std::unordered_map<std::type_index, TypeEntry>& Types() {
  static auto& types = *new std::unordered_map<std::type_index, TypeEntry>;
  return types;
}

}  // namespace

void Asset::Describe(Fields&) {}

// Registering a type again replaces its name and loader but keeps what was already loaded.
void Assets::Register(std::type_index type, std::string typeName, Loader loader) {
  TypeEntry& entry = Types()[type];
  entry.name = std::move(typeName);
  entry.loader = std::move(loader);
}

bool Assets::HasLoader(std::type_index type) { return Types().count(type) != 0; }

Asset* Assets::Find(std::type_index type, std::string_view name, std::string* error) {
  auto found = Types().find(type);
  std::string reason;
  if (found == Types().end()) {
    reason = fmt::format("no loader for assets of this type ({})", type.name());
  } else {
    TypeEntry& entry = found->second;
    // An entry whose object is no longer alive counts as a miss, so it is loaded afresh and
    // replaced below.
    if (auto at = entry.loaded.find(name); at != entry.loaded.end() && Object::IsAlive(at->second.get()))
      return at->second.get();
    std::unique_ptr<Asset> asset = entry.loader(name, reason);
    if (asset) {
      if (asset->Name().empty()) asset->SetName(std::string(name));
      Asset* kept = asset.get();
      entry.loaded[std::string(name)] = std::move(asset);
      return kept;
    }
    // Nothing is stored on failure, so the next request runs the loader again. A loader that gives
    // no reason is reported as not found.
    if (reason.empty()) reason = "not found";
    reason = fmt::format("{} '{}': {}", entry.name, name, reason);
  }
  if (error)
    *error = reason;
  else
    Log::Error("{}", reason);
  return nullptr;
}

size_t Assets::LoadedCount(std::type_index type) {
  auto found = Types().find(type);
  return found == Types().end() ? 0 : found->second.loaded.size();
}

bool Assets::Unload(const Asset& asset) {
  for (auto& [type, entry] : Types())
    for (auto at = entry.loaded.begin(); at != entry.loaded.end(); ++at)
      if (at->second.get() == &asset) {
        // Erasing destroys the asset and invalidates the iterator, so the loops must end here.
        entry.loaded.erase(at);
        return true;
      }
  return false;
}

void Assets::Clear() {
  for (auto& [type, entry] : Types()) entry.loaded.clear();
}

}  // namespace korvath
