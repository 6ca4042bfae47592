#pragma once
#include <stdexcept>
#include <type_traits>

#include "platform/scene/Object.h"

namespace korvath {

/// Thrown when code follows an empty or dead reference. The frame loop catches it per callback and logs the
/// object's path, so a player never sees it; a test fails on that log line.
class DeadReference : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

/// A weak reference to a scene object, component or asset. It tests false once its target is destroyed, and
/// following an empty one throws. Fields and delayed callbacks keep these, never raw pointers.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _target(target), _id(target ? static_cast<const Object*>(target)->Id() : ObjectId{}) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

  /// The target, or null when the reference is empty or the target has been destroyed.
  T* Get() const { return Object::IsLive(_id) ? _target : nullptr; }
  T& operator*() const { return *Checked(); }
  T* operator->() const { return Checked(); }
  explicit operator bool() const { return Object::IsLive(_id); }

  /// Whether this reference was ever set, dead or alive (content checks use it).
  bool IsSet() const { return static_cast<bool>(_id); }
  void Reset() { *this = Ref(); }
  ObjectId Id() const { return _id; }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return _id == other.Id();
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* Checked() const {
    T* target = Get();
    if (!target) throw DeadReference(_id ? "dead reference followed" : "empty reference followed");
    return target;
  }

  T* _target = nullptr;
  ObjectId _id;
};

/// The reference as another type, or an empty one when the target is not of that type.
template <class To, class From>
Ref<To> RefCast(const Ref<From>& from) {
  return Ref<To>(dynamic_cast<To*>(from.Get()));
}

}  // namespace korvath
