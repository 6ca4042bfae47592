#pragma once
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/scene/Object.h"

namespace korvath {

/// An ordered list of (target, method) callbacks.
///
/// - Raising walks the list as it was when the raise began, so handlers may add and remove freely.
/// - The same callback added twice runs twice; `Remove` takes out the last equal entry; removing an absent one
///   is harmless.
/// - A target derived from `Object` that has been destroyed is skipped.
/// - Nothing is caught: a handler that throws ends the raise and the exception reaches the raiser.
///
/// The list is copied on change and shared while raising, so raising allocates nothing.
template <class... Args>
class Event {
 public:
  template <class T>
  void Add(T* target, void (T::*method)(Args...)) {
    Replace(Append(Bind(target, method)));
  }
  template <class T>
  void Remove(T* target, void (T::*method)(Args...)) {
    Replace(Without(Bind(target, method)));
  }
  void Add(void (*function)(Args...)) { Replace(Append(BindFree(function))); }
  void Remove(void (*function)(Args...)) { Replace(Without(BindFree(function))); }

  void Invoke(Args... args) const {
    std::shared_ptr<const List> list = _list;  // the snapshot this raise walks
    if (!list) return;
    for (const Entry& entry : *list) {
      if (entry.id && !Object::IsLive(entry.id)) continue;
      entry.thunk(entry, args...);
    }
  }

  bool HasListeners() const { return _list != nullptr; }
  size_t Count() const { return _list ? _list->size() : 0; }
  void Clear() { _list.reset(); }

 private:
  static constexpr size_t kKeySize = 2 * sizeof(void*);

  struct Entry {
    void* target = nullptr;
    ObjectId id;
    unsigned char key[kKeySize] = {};
    void (*thunk)(const Entry&, Args...) = nullptr;

    bool operator==(const Entry& other) const {
      return target == other.target && thunk == other.thunk && std::memcmp(key, other.key, kKeySize) == 0;
    }
  };
  using List = std::vector<Entry>;

  template <class T>
  static Entry Bind(T* target, void (T::*method)(Args...)) {
    using Method = void (T::*)(Args...);
    static_assert(sizeof(Method) <= kKeySize, "member function pointer too large");
    Entry entry;
    entry.target = target;
    if constexpr (std::is_base_of_v<Object, T>) entry.id = static_cast<const Object*>(target)->Id();
    std::memcpy(entry.key, &method, sizeof(Method));
    entry.thunk = [](const Entry& self, Args... args) {
      Method bound;
      std::memcpy(&bound, self.key, sizeof(Method));
      (static_cast<T*>(self.target)->*bound)(args...);
    };
    return entry;
  }

  static Entry BindFree(void (*function)(Args...)) {
    using Function = void (*)(Args...);
    Entry entry;
    std::memcpy(entry.key, &function, sizeof(Function));
    entry.thunk = [](const Entry& self, Args... args) {
      Function bound;
      std::memcpy(&bound, self.key, sizeof(Function));
      bound(args...);
    };
    return entry;
  }

  std::shared_ptr<const List> Append(const Entry& entry) const {
    auto list = _list ? std::make_shared<List>(*_list) : std::make_shared<List>();
    list->push_back(entry);
    return list;
  }

  std::shared_ptr<const List> Without(const Entry& entry) const {
    if (!_list) return nullptr;
    for (size_t i = _list->size(); i-- > 0;) {
      if (!((*_list)[i] == entry)) continue;
      if (_list->size() == 1) return nullptr;  // an empty list is no list
      auto list = std::make_shared<List>(*_list);
      list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
      return list;
    }
    return _list;
  }

  void Replace(std::shared_ptr<const List> list) { _list = std::move(list); }

  std::shared_ptr<const List> _list;
};

}  // namespace korvath
