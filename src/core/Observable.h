#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/SecureInt32.h"
#include "platform/scene/Event.h"

namespace korvath {

template <class... Ts>
class Observable;

/// A value that tells its listeners when it really changes: `Changing(old, new)` before the new value is stored,
/// `Changed(new)` after. Setting a value equal to the held one (by `AreValuesEquals`) raises nothing. Dates compare
/// by ticks, optionals by presence and value, masked numbers by their decoded value.
template <class T>
class Observable<T> {
 public:
  Event<T, T> Changing;
  Event<T> Changed;

  Observable() = default;
  explicit Observable(T value) : _value(std::move(value)) {}
  virtual ~Observable() = default;
  Observable(const Observable&) = delete;
  Observable& operator=(const Observable&) = delete;

  const T& Value() const { return _value; }
  void SetValue(T value) {
    if (AreValuesEquals(_value, value)) return;
    Changing.Invoke(_value, value);  // listeners still read the old value
    _value = value;
    Changed.Invoke(std::move(value));
  }
  operator const T&() const { return _value; }  // NOLINT: reads as the value it holds

 protected:
  virtual bool AreValuesEquals(const T& a, const T& b) const { return a == b; }

 private:
  T _value{};
};

/// The same, with an owner that is passed first to every listener (a toggle and its state).
template <class TOwner, class TValue>
class Observable<TOwner, TValue> {
 public:
  Event<TOwner&, TValue, TValue> Changing;
  Event<TOwner&, TValue> Changed;

  explicit Observable(TOwner& owner, TValue value = {}) : _owner(&owner), _value(std::move(value)) {}
  virtual ~Observable() = default;
  Observable(const Observable&) = delete;
  Observable& operator=(const Observable&) = delete;

  TOwner& Owner() const { return *_owner; }
  const TValue& Value() const { return _value; }
  void SetValue(TValue value) {
    if (AreValuesEqual(_value, value)) return;
    Changing.Invoke(*_owner, _value, value);
    _value = value;
    Changed.Invoke(*_owner, std::move(value));
  }
  operator const TValue&() const { return _value; }  // NOLINT

  /// Sets the value without telling one `Changed` listener, which is the last listener afterwards (subscribed
  /// even when it was not before).
  template <class C>
  void ChangeValueIgnoringCallback(TValue value, C* target, void (C::*callback)(TOwner&, TValue)) {
    Changed.Remove(target, callback);
    SetValue(std::move(value));
    Changed.Add(target, callback);
  }

 protected:
  virtual bool AreValuesEqual(const TValue& a, const TValue& b) const { return a == b; }

 private:
  TOwner* _owner;  // the owner holds the observable, so it outlives it
  TValue _value;
};

/// A masked counter; equal when the decoded numbers are, so a new mask alone raises nothing.
class ObservableSecureInt32 final : public Observable<SecureInt32> {
 public:
  ObservableSecureInt32() = default;
  explicit ObservableSecureInt32(SecureInt32 value) : Observable(value) {}
  explicit operator int32_t() const { return Value().Decoded(); }

 protected:
  bool AreValuesEquals(const SecureInt32& a, const SecureInt32& b) const override { return a.Decoded() == b.Decoded(); }
};

/// A float that ignores changes below 1e-7.
class ObservableSingle final : public Observable<float> {
 public:
  ObservableSingle() = default;
  explicit ObservableSingle(float value) : Observable(value) {}

 protected:
  bool AreValuesEquals(const float& a, const float& b) const override { return a - b < 1e-7f && b - a < 1e-7f; }
};

class ObservableVector2 final : public Observable<glm::vec2> {
 public:
  ObservableVector2() = default;
  explicit ObservableVector2(glm::vec2 value) : Observable(value) {}

 protected:
  bool AreValuesEquals(const glm::vec2& a, const glm::vec2& b) const override {
    const glm::vec2 d = a - b;
    return d.x * d.x + d.y * d.y < 1e-10f;
  }
};

class ObservableVector3 final : public Observable<glm::vec3> {
 public:
  ObservableVector3() = default;
  explicit ObservableVector3(glm::vec3 value) : Observable(value) {}

 protected:
  bool AreValuesEquals(const glm::vec3& a, const glm::vec3& b) const override {
    const glm::vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
  }
};

class ObservableQuaternion final : public Observable<glm::quat> {
 public:
  ObservableQuaternion() = default;
  explicit ObservableQuaternion(glm::quat value) : Observable(value) {}

 protected:
  bool AreValuesEquals(const glm::quat& a, const glm::quat& b) const override { return glm::dot(a, b) > 0.999999f; }
};

}  // namespace korvath
