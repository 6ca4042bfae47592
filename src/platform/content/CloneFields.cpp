/*
 * Fills a copy by letting it describe its own fields and reading each one from the same offset in
 * the original. Source finds the matching address, and nested cloners repeat this for records and
 * list elements with those as the new base. The map must be sealed before any reference is copied.
 */
#include "platform/content/CloneFields.h"

#include "platform/content/CloneMap.h"
#include "platform/support/Log.h"

namespace korvath {

CloneFields::CloneFields(const void* original, void* copy, size_t size, const CloneMap& map)
    : Fields(Mode::Clone),
      _original(static_cast<const char*>(original)),
      _copy(static_cast<char*>(copy)),
      _size(size),
      _map(map) {}

// Turns a field's address in the copy into the one in the original: a field 24 bytes into the copy
// is read 24 bytes into the original. Null means the range leaves the object, as 16 bytes at
// offset 56 of 64 would.
const void* CloneFields::Source(std::string_view name, const void* field, size_t size) const {
  const auto offset = static_cast<const char*>(field) - _copy;
  if (offset < 0 || static_cast<size_t>(offset) + size > _size) {
    Log::Error("cannot copy field {}: it does not lie inside the described object", name);
    return nullptr;
  }
  return _original + offset;
}

void CloneFields::CopyReference(void* to, const void* from, const fields_detail::RefOps& ops) const {
  // When the mapped object is refused, the reference is cleared rather than left with its earlier
  // value.
  if (!ops.assign(to, _map.Map(ops.get(from)))) ops.assign(to, nullptr);
}

FieldRule& CloneFields::OnScalar(std::string_view name, void* value, const fields_detail::ScalarOps& ops) {
  // The exact size is unknown here; one byte proves the field starts inside the object.
  if (const void* from = Source(name, value, 1)) ops.copy(value, from);
  return NoRule();
}

FieldRule& CloneFields::OnReference(std::string_view name, void* ref, const fields_detail::RefOps& ops) {
  if (const void* from = Source(name, ref, 1)) CopyReference(ref, from, ops);
  return NoRule();
}

FieldRule& CloneFields::OnRecord(std::string_view name, void* record, const fields_detail::RecordOps& ops) {
  if (const void* from = Source(name, record, ops.size)) {
    CloneFields nested(from, record, ops.size, _map);
    ops.describe(record, nested);
  }
  return NoRule();
}

FieldRule& CloneFields::OnList(std::string_view name, void* list, const fields_detail::ListOps& ops) {
  const void* from = Source(name, list, 1);
  if (!from) return NoRule();
  void* source = const_cast<void*>(from);  // read only: `at` serves both sides
  const size_t count = ops.size(source);
  // The copy needs its elements in place before `at` can address them.
  ops.resize(list, count);
  for (size_t i = 0; i < count; ++i) {
    void* to = ops.at(list, i);
    const void* element = ops.at(source, i);
    if (ops.scalar) {
      ops.scalar->copy(to, element);
    } else if (ops.ref) {
      CopyReference(to, element, *ops.ref);
    } else {
      // List elements are not reached through Source, so each pair of elements becomes its own
      // base with the element's size.
      CloneFields nested(element, to, ops.elementSize, _map);
      ops.record->describe(to, nested);
    }
  }
  return NoRule();
}

}  // namespace korvath
