#pragma once
#include <string>

#include "platform/content/Fields.h"
#include "platform/content/LoadContext.h"

namespace korvath {

/// Verifies the rules of described fields on loaded values: references are required unless Optional, numbers
/// keep their bounds (each entry of a list of numbers too), texts and lists marked NotEmpty are not empty.
/// Faults go to the context, at the line of the described element.
class CheckFields final : public Fields, private FieldRule {
 public:
  CheckFields(LoadContext& context, const XmlFile* file, ptrdiff_t offset, std::string typeName);
  ~CheckFields() override;
  /// Settles the last field's rules; called by the destructor too.
  void Finish();

 protected:
  FieldRule& OnScalar(std::string_view name, void* value, const fields_detail::ScalarOps& ops) override;
  FieldRule& OnReference(std::string_view name, void* ref, const fields_detail::RefOps& ops) override;
  FieldRule& OnRecord(std::string_view name, void* record, const fields_detail::RecordOps& ops) override;
  FieldRule& OnList(std::string_view name, void* list, const fields_detail::ListOps& ops) override;

 private:
  FieldRule& Optional() override;
  FieldRule& Above(double bound) override;
  FieldRule& AtLeast(double bound) override;
  FieldRule& AtMost(double bound) override;
  FieldRule& Range(double low, double high) override;
  FieldRule& NotEmpty() override;

  FieldRule& Begin(std::string_view name, void* value);
  template <class Test>
  FieldRule& NumberRule(const char* rule, Test&& test);
  void Fail(const std::string& reason);
  void CheckReference(const void* ref, const fields_detail::RefOps& ops, const std::string& where);

  LoadContext& _context;
  const XmlFile* _file;
  ptrdiff_t _offset;
  std::string _typeName;
  // The field whose rules are being applied.
  std::string _name;
  void* _value = nullptr;
  const fields_detail::ScalarOps* _scalar = nullptr;
  const fields_detail::RefOps* _ref = nullptr;
  const fields_detail::ListOps* _list = nullptr;
  bool _optional = false;
};

}  // namespace korvath
