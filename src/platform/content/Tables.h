#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/content/Assets.h"

namespace korvath {

class ContentErrors;

/// Designer tables: assets whose fields come from tables/<name>.xml, one element named after the table's type
/// with the fields that its `Describe` lists, as a component's. A table type registers with
/// KORVATH_TABLE(Type) in its source file and is then loaded with Assets::Load<Type>(name).
class Tables {
 public:
  template <class T>
  static bool Register(std::string_view typeName) {
    Assets::RegisterLoader<T>([typeName = std::string(typeName)](std::string_view name, std::string& error) {
      auto table = std::make_unique<T>();
      return LoadInto(*table, typeName, name, error) ? std::move(table) : nullptr;
    });
    Add(typeName, typeid(T));
    return true;
  }
  /// Loads every file below tables/, each as the type its root element names; faults go to `errors`.
  static void CheckAll(ContentErrors& errors);

 private:
  static bool LoadInto(Asset& table, std::string_view typeName, std::string_view name, std::string& error);
  static void Add(std::string_view typeName, std::type_index type);
};

}  // namespace korvath

/// Registers a designer table type, at namespace scope in its source file.
#define KORVATH_TABLE(Type) \
  [[maybe_unused]] static const bool korvathTable##Type = ::korvath::Tables::Register<Type>(#Type)
