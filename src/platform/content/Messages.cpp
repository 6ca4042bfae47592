/*
 * Finds a component's message by name and calls the method bound to it. The first Send or Accepts
 * for a component type runs its Describe with a collector that keeps message entries and ignores
 * fields; later calls search the stored table.
 */
#include "platform/content/Messages.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/content/Fields.h"
#include "platform/scene/ComponentHooks.h"

namespace korvath {
namespace {

struct Entry {
  std::string name;
  fields_detail::MessageBinding binding;
};
using Table = std::vector<Entry>;

// Collects the Message entries of a Describe; a later entry of the same name (a subclass's) wins.
class MessageCollector final : public Fields {
 public:
  explicit MessageCollector(Table& table) : Fields(Mode::Messages), _table(table) {}

 protected:
  FieldRule& OnScalar(std::string_view, void*, const fields_detail::ScalarOps&) override { return NoRule(); }
  FieldRule& OnReference(std::string_view, void*, const fields_detail::RefOps&) override { return NoRule(); }
  FieldRule& OnRecord(std::string_view, void*, const fields_detail::RecordOps&) override { return NoRule(); }
  FieldRule& OnList(std::string_view, void*, const fields_detail::ListOps&) override { return NoRule(); }
  void OnMessage(std::string_view name, const fields_detail::MessageBinding& binding) override {
    // Replacing in place keeps names unique, so the lookups can stop at the first match.
    for (Entry& entry : _table)
      if (entry.name == name) {
        entry.binding = binding;
        return;
      }
    _table.push_back({std::string(name), binding});
  }

 private:
  Table& _table;
};

// Tables are keyed by the address of the type, and the first component seen describes it for all
// others of that type. This works because a binding receives its target component at the call;
// what Describe lists must therefore not depend on one instance's state.
const Table& TableOf(Component& component) {
  static std::unordered_map<const ComponentType*, Table> tables;
  auto [at, added] = tables.try_emplace(&component.Type());
  if (added) {
    MessageCollector collector(at->second);
    component.Describe(collector);
  }
  return at->second;
}

}  // namespace

bool Messages::Send(Component& component, std::string_view name, const MessageArg& arg) {
  for (const Entry& entry : TableOf(component))
    if (entry.name == name) {
      ComponentHooks::Guard(&component, name, [&] { entry.binding.call(component, entry.binding.key, arg); });
      return true;
    }
  return false;
}

bool Messages::Accepts(Component& component, std::string_view name) {
  for (const Entry& entry : TableOf(component))
    if (entry.name == name) return true;
  return false;
}

}  // namespace korvath
