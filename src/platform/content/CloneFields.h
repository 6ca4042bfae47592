#pragma once
#include <cstddef>

#include "platform/content/Fields.h"

namespace korvath {

class CloneMap;

/// Copies described fields from an original to its copy. Both have the same type, so a field of the copy lies
/// at the same offset as the original's; references into the copied tree are remapped to the copy.
class CloneFields final : public Fields {
 public:
  CloneFields(const void* original, void* copy, size_t size, const CloneMap& map);

 protected:
  FieldRule& OnScalar(std::string_view name, void* value, const fields_detail::ScalarOps& ops) override;
  FieldRule& OnReference(std::string_view name, void* ref, const fields_detail::RefOps& ops) override;
  FieldRule& OnRecord(std::string_view name, void* record, const fields_detail::RecordOps& ops) override;
  FieldRule& OnList(std::string_view name, void* list, const fields_detail::ListOps& ops) override;

 private:
  const void* Source(std::string_view name, const void* field, size_t size) const;
  void CopyReference(void* to, const void* from, const fields_detail::RefOps& ops) const;

  const char* _original;
  char* _copy;
  size_t _size;
  const CloneMap& _map;
};

}  // namespace korvath
