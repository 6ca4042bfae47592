/*
 * Lets the loader, cloner, checker and message table work on fields without knowing their C++
 * types. A field passed to operator() reaches Access::Visit, which picks its kind at compile time
 * and hands the matching virtual function a void pointer and a table of functions for that type.
 * Each table is a static made once per type, so pointers to it can be kept, as pending references
 * do. Messages take a similar path: the method pointer is stored as bytes beside a function that
 * knows how to call it.
 */
#pragma once
// The machinery behind Fields: each field type comes down to a scalar with a text form, a reference, a record
// with its own Describe, or a list of one of those. Included by Fields.h.
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/content/FieldText.h"
#include "platform/scene/MessageArg.h"
#include "platform/scene/Ref.h"

namespace korvath {

// A declaration is enough: is_base_of in RefOpsOf needs the target type to be complete, not Asset.
class Asset;

namespace fields_detail {

// The void pointers must point to an object of exactly the type the table was made for, since each
// function casts straight back to it.
struct ScalarOps {
  const std::type_info* type;
  bool (*parse)(std::string_view text, void* value, std::string& error);
  void (*copy)(void* to, const void* from);
  bool (*number)(const void* value, double& out);  // false when the type has no single number
  size_t (*length)(const void* value);             // npos unless a text
};

struct RefOps {
  const std::type_info* type;
  bool isAsset;
  Object* (*get)(const void* ref);  // the live target, or null
  bool (*isSet)(const void* ref);
  bool (*assign)(void* ref, Object* target);  // false when the target is not of the type
};

struct RecordOps {
  const std::type_info* type;
  size_t size;
  void (*describe)(void* record, Fields& fields);
};

// The list is reached through these functions because a vector's layout depends on its element
// type. An address from `at` holds only until a resize moves the elements.
struct ListOps {
  size_t (*size)(const void* list);
  void (*resize)(void* list, size_t count);
  void* (*at)(void* list, size_t index);
  size_t elementSize;
  // Exactly one is set.
  const ScalarOps* scalar;
  const RefOps* ref;
  const RecordOps* record;
};

// Member function pointers differ in type from class to class and cannot be held in a void*, so
// the bytes are kept in `key` and only `call` knows their real type.
struct MessageBinding {
  static constexpr size_t kKeySize = 2 * sizeof(void*);
  unsigned char key[kKeySize] = {};
  void (*call)(Component& target, const unsigned char* key, const MessageArg& arg) = nullptr;
};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
  using Element = T;
};
template <class T>
concept Record = requires(T& value, Fields& fields) {
  value.Describe(fields);
};

template <class T>
const ScalarOps& ScalarOpsOf() {
  static const ScalarOps ops{&typeid(T),
                             [](std::string_view text, void* value, std::string& error) {
                               return FieldText<T>::Parse(text, *static_cast<T*>(value), error);
                             },
                             [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
                             [](const void* value, double& out) {
                               // An enumeration counts as its underlying number and a bool as 0 or
                               // 1, so numeric bounds can apply to them too.
                               if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
                                 out = static_cast<double>(*static_cast<const T*>(value));
                                 return true;
                               } else {
                                 return false;
                               }
                             },
                             [](const void* value) -> size_t {
                               // npos tells "not a text" apart from an empty text, whose length is
                               // 0.
                               if constexpr (std::is_same_v<T, std::string>)
                                 return static_cast<const std::string*>(value)->size();
                               else
                                 return std::string::npos;
                             }};
  return ops;
}

template <class T>
const RefOps& RefOpsOf() {
  static const RefOps ops{&typeid(T), std::is_base_of_v<Asset, T>,
                          [](const void* ref) -> Object* {
                            T* target = static_cast<const Ref<T>*>(ref)->Get();
                            // Converted to Object* here, where T is known, so a caller never has
                            // to reinterpret a T* behind a void pointer.
                            return target ? static_cast<Object*>(target) : nullptr;
                          },
                          [](const void* ref) { return static_cast<const Ref<T>*>(ref)->IsSet(); },
                          [](void* ref, Object* target) {
                            // Null clears the reference and counts as success.
                            if (!target) {
                              *static_cast<Ref<T>*>(ref) = nullptr;
                              return true;
                            }
                            // A target of another type returns false before anything is written.
                            // ContentLoad relies on this when it offers an object and then its
                            // components in turn.
                            T* typed = dynamic_cast<T*>(target);
                            if (!typed) return false;
                            *static_cast<Ref<T>*>(ref) = Ref<T>(typed);
                            return true;
                          }};
  return ops;
}

template <class T>
const RecordOps& RecordOpsOf() {
  static const RecordOps ops{&typeid(T), sizeof(T),
                             [](void* record, Fields& fields) { static_cast<T*>(record)->Describe(fields); }};
  return ops;
}

template <class E>
const ListOps& ListOpsOf() {
  // That vector packs its elements into bits and its operator[] returns a proxy, so `at` would
  // have no element address to return.
  static_assert(!std::is_same_v<E, bool>, "std::vector<bool> has no addressable elements: use std::vector<char>");
  static_assert(!IsVector<E>::value, "lists of lists are not supported: use a list of records");
  using List = std::vector<E>;
  static const ListOps ops{[](const void* list) { return static_cast<const List*>(list)->size(); },
                           [](void* list, size_t count) { static_cast<List*>(list)->resize(count); },
                           [](void* list, size_t index) -> void* { return &(*static_cast<List*>(list))[index]; },
                           sizeof(E),
                           [] {
                             // The cast null gives both returns the same type, which the lambda's
                             // deduced return type requires. The conditions of the three lambdas
                             // exclude one another: a reference, else a record, else a scalar.
                             if constexpr (!IsRef<E>::value && !Record<E>) return &ScalarOpsOf<E>();
                             return static_cast<const ScalarOps*>(nullptr);
                           }(),
                           [] {
                             if constexpr (IsRef<E>::value) return &RefOpsOf<typename IsRef<E>::Target>();
                             return static_cast<const RefOps*>(nullptr);
                           }(),
                           [] {
                             if constexpr (Record<E>) return &RecordOpsOf<E>();
                             return static_cast<const RecordOps*>(nullptr);
                           }()};
  return ops;
}

// References and const are stripped before the choice, so a method taking `const std::string&`
// gets the text form. decltype(auto) lets the MessageArg case return the caller's object by
// reference, without a copy.
template <class A>
decltype(auto) MessageValue(const MessageArg& arg) {
  using Plain = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<Plain, MessageArg>)
    return arg;
  else if constexpr (std::is_same_v<Plain, std::string>)
    return arg.Text();
  else if constexpr (std::is_same_v<Plain, bool>)
    return arg.Int() != 0;
  else if constexpr (std::is_integral_v<Plain>)
    return static_cast<Plain>(arg.Int());
  else if constexpr (std::is_floating_point_v<Plain>)
    return static_cast<Plain>(arg.Float());
  else
    static_assert(sizeof(Plain) == 0, "a message takes nothing, a number, a text or a MessageArg");
}

// `A` is empty or the method's single parameter type, so one body covers both forms: the expansion
// passes either nothing or one converted value.
template <class C, class Method, class... A>
MessageBinding BindMessage(Method method) {
  static_assert(sizeof(Method) <= MessageBinding::kKeySize, "member function pointer too large");
  MessageBinding binding;
  std::memcpy(binding.key, &method, sizeof(Method));
  binding.call = [](Component& target, const unsigned char* key, const MessageArg& arg) {
    // Copied back into a variable of the real type, as the byte array has neither that type nor
    // its guaranteed alignment. The cast below does no check, so `target` must be a C, the class
    // that declares the method, or derived from it.
    Method bound;
    std::memcpy(&bound, key, sizeof(Method));
    (void)arg;
    (static_cast<C&>(target).*bound)(MessageValue<A>(arg)...);
  };
  return binding;
}

struct Access {
  template <class T>
  static FieldRule& Visit(Fields& fields, std::string_view name, T& value) {
    // The order matters: whatever is no reference, vector or record falls through to the scalar
    // case, where a type without a text form stops the build in FieldText.
    if constexpr (IsRef<T>::value)
      return fields.OnReference(name, &value, RefOpsOf<typename IsRef<T>::Target>());
    else if constexpr (IsVector<T>::value)
      return fields.OnList(name, &value, ListOpsOf<typename IsVector<T>::Element>());
    else if constexpr (Record<T>)
      return fields.OnRecord(name, &value, RecordOpsOf<T>());
    else
      return fields.OnScalar(name, &value, ScalarOpsOf<T>());
  }
  static void Message(Fields& fields, std::string_view name, const MessageBinding& binding) {
    fields.OnMessage(name, binding);
  }
};

}  // namespace fields_detail

template <class T>
FieldRule& Fields::operator()(std::string_view name, T& value) {
  return fields_detail::Access::Visit(*this, name, value);
}

template <class C>
void Fields::Message(std::string_view name, void (C::*method)()) {
  // Other modes skip building the binding, so a Describe that lists messages costs them next to
  // nothing.
  if (_mode == Mode::Messages)
    fields_detail::Access::Message(*this, name, fields_detail::BindMessage<C, void (C::*)()>(method));
}

template <class C, class A>
void Fields::Message(std::string_view name, void (C::*method)(A)) {
  if (_mode == Mode::Messages)
    fields_detail::Access::Message(*this, name, fields_detail::BindMessage<C, void (C::*)(A), A>(method));
}

}  // namespace korvath
