/*
 * Fills the fields that a Describe lists from one XML element. Each handler first claims the
 * field's name through Take, then looks for an attribute and after that for a child element of
 * that name; when neither exists the field keeps the value it had, which is how a copied
 * template's values survive. Scalars are parsed at once, while references are only queued in the
 * shared context. Finish compares the element with the claimed names, so it has to run after
 * Describe.
 */
#include "platform/content/LoadFields.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/support/Numbers.h"

namespace korvath {
namespace {

// Blank text gives no items, but once there is any text each comma separates two: "1,,2" gives
// three items with an empty middle one, and "1," gives "1" and an empty one. The items are views
// into the text and must not outlive it.
std::vector<std::string_view> SplitList(std::string_view text) {
  std::vector<std::string_view> items;
  if (Numbers::Trim(text).empty()) return items;
  for (size_t start = 0;;) {
    const size_t comma = text.find(',', start);
    // For the last item comma is npos, and the oversized count makes substr stop at the end of the
    // text.
    items.push_back(Numbers::Trim(text.substr(start, comma - start)));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return items;
}

}  // namespace

LoadFields::LoadFields(pugi::xml_node element, LoadContext& context, GameObject* owner, std::string typeName, int flags)
    : Fields(Mode::Load),
      _element(element),
      _context(context),
      _owner(owner),
      _typeName(std::move(typeName)),
      _flags(flags) {}

// The first claim of a name wins. A field described twice, or one whose name the caller reserved,
// gets false here and its handler leaves the value alone.
bool LoadFields::Take(std::string_view name) {
  if (std::find(_taken.begin(), _taken.end(), name) != _taken.end()) return false;
  _taken.emplace_back(name);
  return true;
}

void LoadFields::Finish() {
  for (pugi::xml_attribute attribute : _element.attributes())
    if (std::find(_taken.begin(), _taken.end(), attribute.name()) == _taken.end())
      _context.Error(*_context.file, _element, fmt::format("unknown field '{}' of {}", attribute.name(), _typeName));
  if (_flags & kAttributesOnly) return;
  for (pugi::xml_node child : Elements(_element))
    if (std::find(_taken.begin(), _taken.end(), child.name()) == _taken.end())
      _context.Error(*_context.file, child, fmt::format("unknown field '{}' of {}", child.name(), _typeName));
}

// A bad value is recorded as an error and loading goes on, so one pass can report several faults.
void LoadFields::ParseScalar(pugi::xml_node at, std::string_view name, std::string_view text, void* value,
                             const fields_detail::ScalarOps& ops) {
  std::string error;
  if (!ops.parse(text, value, error))
    _context.Error(*_context.file, at, fmt::format("bad value '{}' for {} of {}: {}", text, name, _typeName, error));
}

// Queues the address of the reference itself, so that slot must stay where it is until the
// references are resolved. The text is copied into the queue entry.
void LoadFields::AddReference(pugi::xml_node at, std::string_view name, std::string_view text, void* ref,
                              const fields_detail::RefOps& ops) {
  text = Numbers::Trim(text);
  if (text.empty()) {
    // Differs from leaving the field out: this clears a reference that a copied template had set,
    // while an absent field keeps it.
    ops.assign(ref, nullptr);  // written empty on purpose
    return;
  }
  _context.refs.push_back({ref, &ops, std::string(text), fmt::format("{} of {}", name, _typeName),
                           Ref<GameObject>(_owner), _context.file, at.offset_debug()});
}

FieldRule& LoadFields::OnScalar(std::string_view name, void* value, const fields_detail::ScalarOps& ops) {
  if (!Take(name)) return NoRule();
  const std::string key(name);
  // When a field is written both ways the attribute is used, and the child element goes unreported
  // because its name is claimed.
  if (pugi::xml_attribute attribute = _element.attribute(key.c_str()))
    ParseScalar(_element, name, attribute.value(), value, ops);
  else if (pugi::xml_node child = _element.child(key.c_str()))
    ParseScalar(child, name, child.text().get(), value, ops);
  return NoRule();
}

FieldRule& LoadFields::OnReference(std::string_view name, void* ref, const fields_detail::RefOps& ops) {
  if (!Take(name)) return NoRule();
  const std::string key(name);
  if (pugi::xml_attribute attribute = _element.attribute(key.c_str()))
    AddReference(_element, name, attribute.value(), ref, ops);
  else if (pugi::xml_node child = _element.child(key.c_str()))
    AddReference(child, name, child.text().get(), ref, ops);
  return NoRule();
}

FieldRule& LoadFields::OnRecord(std::string_view name, void* record, const fields_detail::RecordOps& ops) {
  if (!Take(name)) return NoRule();
  const std::string key(name);
  if (pugi::xml_node child = _element.child(key.c_str())) {
    // The nested loader has its own list of claimed names but shares the context and owner. Its
    // type name grows by the field, so a fault inside reads as "Type.field".
    LoadFields nested(child, _context, _owner, fmt::format("{}.{}", _typeName, name));
    ops.describe(record, nested);
    nested.Finish();
  } else if (_element.attribute(key.c_str())) {
    _context.Error(*_context.file, _element,
                   fmt::format("{} of {} is a record: write it as an element", name, _typeName));
  }
  return NoRule();
}

FieldRule& LoadFields::OnList(std::string_view name, void* list, const fields_detail::ListOps& ops) {
  if (!Take(name)) return NoRule();
  const std::string key(name);
  if (pugi::xml_attribute attribute = _element.attribute(key.c_str())) {
    if (ops.record) {
      _context.Error(*_context.file, _element,
                     fmt::format("{} of {} is a list of records: write it as an element", name, _typeName));
      return NoRule();
    }
    const std::vector<std::string_view> items = SplitList(attribute.value());
    // The list gets its final size before any entry is read, because queued references hold the
    // addresses of its entries. "a, b, c" resizes it to 3 and then fills entries 0 to 2; an empty
    // attribute leaves an empty list.
    ops.resize(list, items.size());
    for (size_t i = 0; i < items.size(); ++i) {
      if (ops.scalar)
        ParseScalar(_element, name, items[i], ops.at(list, i), *ops.scalar);
      else
        AddReference(_element, name, items[i], ops.at(list, i), *ops.ref);
    }
  } else if (pugi::xml_node child = _element.child(key.c_str())) {
    const std::vector<pugi::xml_node> items = Elements(child);
    ops.resize(list, items.size());
    for (size_t i = 0; i < items.size(); ++i) LoadEntry(items[i], name, ops.at(list, i), ops);
  }
  return NoRule();
}

// The entry's own element name is not looked at. A record reads its fields from the entry;
// otherwise a "value" attribute is preferred over the entry's text.
void LoadFields::LoadEntry(pugi::xml_node item, std::string_view name, void* element,
                           const fields_detail::ListOps& ops) {
  if (ops.record) {
    LoadFields nested(item, _context, _owner, fmt::format("{}.{}", _typeName, name));
    ops.record->describe(element, nested);
    nested.Finish();
    return;
  }
  const pugi::xml_attribute value = item.attribute("value");
  const std::string_view text = value ? value.value() : item.text().get();
  if (ops.scalar)
    ParseScalar(item, name, text, element, *ops.scalar);
  else
    AddReference(item, name, text, element, *ops.ref);
}

}  // namespace korvath
