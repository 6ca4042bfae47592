#pragma once
#include <pugixml.hpp>

#include <string>
#include <vector>

#include "platform/content/Fields.h"
#include "platform/content/LoadContext.h"

namespace korvath {

/// Reads described fields from one content element: scalars from attributes (or a child element's text),
/// references into the context's pending list, records from child elements, and lists either as one attribute
/// of comma-separated values or as a child element with one child per entry. `Finish` reports every attribute
/// and child element that no field took.
class LoadFields final : public Fields {
 public:
  /// With kAttributesOnly, child elements are the caller's and Finish reports unknown attributes only.
  static constexpr int kAttributesOnly = 1;
  LoadFields(pugi::xml_node element, LoadContext& context, GameObject* owner, std::string typeName, int flags = 0);

  /// Marks names the caller handles itself (an object's "name", a component's "enabled").
  void Reserve(std::string_view name) { _taken.push_back(std::string(name)); }
  void Finish();

 protected:
  FieldRule& OnScalar(std::string_view name, void* value, const fields_detail::ScalarOps& ops) override;
  FieldRule& OnReference(std::string_view name, void* ref, const fields_detail::RefOps& ops) override;
  FieldRule& OnRecord(std::string_view name, void* record, const fields_detail::RecordOps& ops) override;
  FieldRule& OnList(std::string_view name, void* list, const fields_detail::ListOps& ops) override;

 private:
  void ParseScalar(pugi::xml_node at, std::string_view name, std::string_view text, void* value,
                   const fields_detail::ScalarOps& ops);
  void AddReference(pugi::xml_node at, std::string_view name, std::string_view text, void* ref,
                    const fields_detail::RefOps& ops);
  void LoadEntry(pugi::xml_node item, std::string_view name, void* element, const fields_detail::ListOps& ops);
  bool Take(std::string_view name);

  pugi::xml_node _element;
  LoadContext& _context;
  GameObject* _owner;
  std::string _typeName;
  int _flags;
  std::vector<std::string> _taken;
};

}  // namespace korvath
