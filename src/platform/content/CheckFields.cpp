/*
 * Walks an object's described fields and reports broken rules without changing the values. Number
 * and NotEmpty rules are tested as soon as they are called on the current field, while references
 * wait until Finish, which runs when the next field starts or the checker is destroyed. Records
 * and lists of records get a nested checker whose type name carries the path to them.
 */
#include "platform/content/CheckFields.h"

#include <algorithm>

#include "platform/scene/ComponentType.h"

namespace korvath {

CheckFields::CheckFields(LoadContext& context, const XmlFile* file, ptrdiff_t offset, std::string typeName)
    : Fields(Mode::Check), _context(context), _file(file), _offset(offset), _typeName(std::move(typeName)) {}

CheckFields::~CheckFields() { Finish(); }

void CheckFields::Fail(const std::string& reason) {
  _context.errors.Add(_file ? _file->Path() : "content", _file ? _file->LineAt(_offset) : 0,
                      fmt::format("{} of {}: {}", _name, _typeName, reason));
}

void CheckFields::CheckReference(const void* ref, const fields_detail::RefOps& ops, const std::string& where) {
  const auto& unresolved = _context.unresolved;
  if (std::find(unresolved.begin(), unresolved.end(), ref) != unresolved.end()) return;  // reported already
  if (!ops.isSet(ref)) {
    // Optional excuses only a reference that was never set; one that is set but leads to no object
    // fails below either way.
    if (!_optional) Fail(fmt::format("missing reference{} (a {} is required)", where, PlainTypeName(*ops.type)));
  } else if (!ops.get(ref)) {
    Fail(fmt::format("reference{} to an object that no longer exists", where));
  }
}

// References are settled when the next field begins, because Optional() comes after the field.
void CheckFields::Finish() {
  if (_ref && _list) {
    for (size_t i = 0; i < _list->size(_value); ++i)
      CheckReference(_list->at(_value, i), *_ref, fmt::format(" at {}", i));
  } else if (_ref) {
    CheckReference(_value, *_ref, "");
  }
  // Clearing the state makes a second Finish harmless, so an explicit call followed by the
  // destructor reports nothing twice.
  _value = nullptr;
  _scalar = nullptr;
  _ref = nullptr;
  _list = nullptr;
  _optional = false;
}

FieldRule& CheckFields::Begin(std::string_view name, void* value) {
  Finish();
  _name = std::string(name);
  _value = value;
  return *this;
}

FieldRule& CheckFields::OnScalar(std::string_view name, void* value, const fields_detail::ScalarOps& ops) {
  Begin(name, value);
  _scalar = &ops;
  return *this;
}

FieldRule& CheckFields::OnReference(std::string_view name, void* ref, const fields_detail::RefOps& ops) {
  Begin(name, ref);
  _ref = &ops;
  return *this;
}

FieldRule& CheckFields::OnRecord(std::string_view name, void* record, const fields_detail::RecordOps& ops) {
  Finish();
  {
    // The inner scope destroys the nested checker here, which settles the record's last reference
    // before the outer field begins.
    CheckFields nested(_context, _file, _offset, fmt::format("{}.{}", _typeName, name));
    ops.describe(record, nested);
  }
  // A record has no value of its own to test: the null makes number rules and NotEmpty return at
  // once.
  return Begin(name, nullptr);
}

FieldRule& CheckFields::OnList(std::string_view name, void* list, const fields_detail::ListOps& ops) {
  Finish();
  if (ops.record)
    for (size_t i = 0; i < ops.size(list); ++i) {
      // Each element has its own checker, so faults name it by index, as in Type.field[2].
      CheckFields nested(_context, _file, _offset, fmt::format("{}.{}[{}]", _typeName, name, i));
      ops.record->describe(ops.at(list, i), nested);
    }
  Begin(name, list);
  _list = &ops;
  _scalar = ops.scalar;
  _ref = ops.ref;
  return *this;
}

FieldRule& CheckFields::Optional() {
  _optional = true;
  return *this;
}

// Tests the current number, or each entry of a list. For Above(0) on the entries 3, 0 and -1,
// entries 1 and 2 are both reported. NaN fails the comparisons and so breaks any bound.
template <class Test>
FieldRule& CheckFields::NumberRule(const char* rule, Test&& test) {
  if (!_value) return *this;
  const auto one = [&](const void* value, const std::string& where) {
    double number = 0;
    if (!_scalar || !_scalar->number(value, number)) {
      Fail(fmt::format("the rule {} applies to numbers only", rule));
      return false;
    }
    if (!test(number)) Fail(fmt::format("{}{} breaks the rule {}", where, number, rule));
    return true;
  };
  if (_list) {
    // A false result means the entries are not numbers; stopping there avoids repeating the same
    // fault for the rest.
    for (size_t i = 0; i < _list->size(_value); ++i)
      if (!one(_list->at(_value, i), fmt::format("entry {} = ", i))) break;
  } else {
    one(_value, "");
  }
  return *this;
}

FieldRule& CheckFields::Above(double bound) {
  return NumberRule(fmt::format("Above({})", bound).c_str(), [&](double v) { return v > bound; });
}
FieldRule& CheckFields::AtLeast(double bound) {
  return NumberRule(fmt::format("AtLeast({})", bound).c_str(), [&](double v) { return v >= bound; });
}
FieldRule& CheckFields::AtMost(double bound) {
  return NumberRule(fmt::format("AtMost({})", bound).c_str(), [&](double v) { return v <= bound; });
}
FieldRule& CheckFields::Range(double low, double high) {
  return NumberRule(fmt::format("Range({}, {})", low, high).c_str(), [&](double v) { return v >= low && v <= high; });
}

FieldRule& CheckFields::NotEmpty() {
  if (!_value) return *this;
  if (_list) {
    if (_list->size(_value) == 0) Fail("must not be empty");
  } else if (_scalar && _scalar->length(_value) != std::string::npos) {
    if (_scalar->length(_value) == 0) Fail("must not be empty");
  } else {
    Fail("the rule NotEmpty applies to texts and lists only");
  }
  return *this;
}

}  // namespace korvath
