#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace korvath {

/// Names a live object: a slot in the object table and the generation that slot had when the object took it.
/// A destroyed object frees its slot and bumps the generation, so every id that named it stops resolving.
struct ObjectId {
  uint32_t index = 0;  // 0 is never used: a default id names nothing
  uint32_t generation = 0;

  bool operator==(const ObjectId&) const = default;
  explicit operator bool() const { return index != 0; }
};

/// The base of everything that content and code refer to weakly: scene objects, components and assets.
/// It registers itself in the object table while it exists; `IsAlive` is the liveness test.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return _id; }
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  /// False for null and for an object whose destruction has been carried out.
  static bool IsAlive(const Object* object);
  /// The object that `id` names, or null once it has been destroyed.
  static Object* Resolve(ObjectId id);
  /// True while `id` still names a live object; one table look-up, no allocation.
  static bool IsLive(ObjectId id);

 private:
  ObjectId _id;
  std::string _name;
};

}  // namespace korvath
