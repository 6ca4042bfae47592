/*
 * Loads designer tables from XML and checks all of them on request. Register stores a loader that
 * ends in LoadInto and files the type under its name; CheckAll uses that name to go from a file's
 * root element to the asset loader.
 */
#include "platform/content/Tables.h"

#include <map>

#include "platform/content/Content.h"
#include "platform/content/ContentLoad.h"
#include "platform/content/LoadContext.h"
#include "platform/content/LoadFields.h"

namespace korvath {
namespace {

// Created on first use, because KORVATH_TABLE registers from static initializers in other source
// files, whose order is not fixed.
std::map<std::string, std::type_index, std::less<>>& Types() {
  static std::map<std::string, std::type_index, std::less<>> types;
  return types;
}

// A table's faults, for the asset loader's one-line reason.
std::string Describe(const ContentErrors& errors) {
  std::string text;
  for (const ContentError& error : errors.All()) text += (text.empty() ? "" : "; ") + error.Text();
  return text;
}

}  // namespace

void Tables::Add(std::string_view typeName, std::type_index type) {
  Types().insert_or_assign(std::string(typeName), type);
}

bool Tables::LoadInto(Asset& table, std::string_view typeName, std::string_view name, std::string& error) {
  ContentErrors errors;
  XmlFile file(Content::Path("tables/" + std::string(name) + ".xml"), errors);
  if (file.Ok()) {
    if (std::string_view(file.Root().name()) != typeName) {
      file.Error(file.Root(), fmt::format("this table is a {}, not a {}", file.Root().name(), typeName), errors);
    } else {
      LoadContext context(errors);
      context.file = &file;
      // A table belongs to no object, hence the null owner.
      LoadFields fields(file.Root(), context, nullptr, std::string(typeName));
      table.Describe(fields);
      fields.Finish();
      // Must come before Check, which works from the context's list of loaded entries.
      context.loaded.push_back({Ref<Object>(&table), &file, file.Root().offset_debug(), std::string(typeName)});
      ContentLoad::ResolveReferences(context);
      ContentLoad::Check(context);
    }
  }
  error = Describe(errors);
  return errors.Empty();
}

void Tables::CheckAll(ContentErrors& errors) {
  for (const std::string& name : Content::List("tables", ".xml")) {
    ContentErrors found;
    XmlFile file(Content::Path("tables/" + name + ".xml"), found);
    if (!file.Ok()) {
      errors.Append(found);
      continue;
    }
    // The file is parsed here to learn its type; the load itself goes through Assets by that type
    // and name.
    auto type = Types().find(std::string_view(file.Root().name()));
    if (type == Types().end()) {
      file.Error(file.Root(), fmt::format("unknown table type '{}'", file.Root().name()), errors);
      continue;
    }
    std::string error;
    // The loader returns its faults joined into one text, so they are added as a single error at
    // offset 0.
    if (!Assets::Find(type->second, name, &error)) errors.Add(file.Path(), 0, error);
  }
}

}  // namespace korvath
