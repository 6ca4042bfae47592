#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/content/Asset.h"

namespace korvath {

/// Loads assets by type and name, once, and keeps them. Each asset type has a loader, registered by the part
/// of the platform that knows the type (graphics registers sprites, audio sounds, animation clips); designer
/// tables register through KORVATH_TABLE. A failed load is reported with its reason and tried again next time.
class Assets {
 public:
  /// Makes the asset named `name`, or returns null and says why in `error`.
  using Loader = std::function<std::unique_ptr<Asset>(std::string_view name, std::string& error)>;

  template <class T>
  static void RegisterLoader(std::function<std::unique_ptr<T>(std::string_view, std::string&)> loader) {
    Register(typeid(T), PlainName<T>(),
             [loader = std::move(loader)](std::string_view name, std::string& error) -> std::unique_ptr<Asset> {
               return loader(name, error);
             });
  }

  /// The asset, loaded on first use; null (and an error line) when it cannot be loaded.
  template <class T>
  static T* Load(std::string_view name) {
    return static_cast<T*>(Find(typeid(T), name, nullptr));
  }
  /// As Load, but a failure is only described in `error`, not logged: for the content loader.
  static Asset* Find(std::type_index type, std::string_view name, std::string* error);
  static bool HasLoader(std::type_index type);
  /// Every asset of a type loaded so far.
  static size_t LoadedCount(std::type_index type);
  /// Unloads one loaded asset (Destroy of an asset lands here); false when it is not one of the loaded ones.
  static bool Unload(const Asset& asset);
  /// Forgets every loaded asset (tests; a reload of content).
  static void Clear();

 private:
  static void Register(std::type_index type, std::string typeName, Loader loader);
  template <class T>
  static std::string PlainName();
};

}  // namespace korvath

#include "platform/scene/ComponentType.h"

template <class T>
std::string korvath::Assets::PlainName() {
  return PlainTypeName(typeid(T));
}
