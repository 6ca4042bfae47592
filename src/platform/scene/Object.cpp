#include "platform/scene/Object.h"

#include <vector>

namespace korvath {
namespace {

// The object table: slot 0 is never handed out, so a default id names nothing. A freed slot keeps its
// generation, bumped, so old ids stop resolving; freed slots are reused last-in first-out.
struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

struct Table {
  std::vector<Slot> slots = std::vector<Slot>(1);
  std::vector<uint32_t> free;
};

// Never destroyed: objects held by other statics (loaded assets) die after it at exit.
Table& GetTable() {
  static Table& table = *new Table();
  return table;
}

}  // namespace

Object::Object() {
  Table& table = GetTable();
  uint32_t index;
  if (!table.free.empty()) {
    index = table.free.back();
    table.free.pop_back();
  } else {
    index = static_cast<uint32_t>(table.slots.size());
    table.slots.emplace_back();
  }
  table.slots[index].object = this;
  _id = {index, table.slots[index].generation};
}

Object::~Object() {
  Table& table = GetTable();
  Slot& slot = table.slots[_id.index];
  slot.object = nullptr;
  ++slot.generation;
  table.free.push_back(_id.index);
}

bool Object::IsAlive(const Object* object) { return object && IsLive(object->_id); }

Object* Object::Resolve(ObjectId id) { return IsLive(id) ? GetTable().slots[id.index].object : nullptr; }

bool Object::IsLive(ObjectId id) {
  const Table& table = GetTable();
  return id.index != 0 && id.index < table.slots.size() && table.slots[id.index].generation == id.generation &&
         table.slots[id.index].object != nullptr;
}

}  // namespace korvath
