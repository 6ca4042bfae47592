#pragma once
#include <string_view>
#include <vector>

#include "platform/scene/ComponentType.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"

namespace korvath {

class GameObject;
class Transform;
class Fields;
class Collider2D;
struct Collision2D;
class MessageArg;

/// Behaviour attached to a scene object.
///
/// The scene calls the hooks below; a component overrides those it needs, usually as private overrides.
/// - `Awake` then `OnEnable` run inside the call that instantiates, adds or first activates it.
/// - `Start` runs once before its first `Update`, so a caller can set fields in between.
/// - `OnEnable` / `OnDisable` fire at once on every change of the enabled flag or of the object's activity in
///   the hierarchy; the flag itself is apart from the object's activity.
/// - Destruction is carried out at the end of the frame and runs `OnDisable` (if enabled) and `OnDestroy`.
/// - Components that never override `Update`, `FixedUpdate` or `LateUpdate`, and inactive ones, cost nothing
///   per frame.
/// `Describe` lists the fields that content sets, that cloning copies (remapping inner references) and that the
/// content check verifies, and the messages that can be sent to this component by name.
class Component : public Object {
 public:
  Component();
  ~Component() override;

  GameObject& GetGameObject() const { return *_gameObject; }
  Transform& GetTransform() const;

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Enabled, and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;

  /// Fields, references and messages of this component; see `Fields`.
  virtual void Describe(Fields& fields);

  // Conveniences that forward to the object.
  template <class T>
  T* GetComponent() const;
  bool CompareTag(std::string_view tag) const;

  /// Calls this component's method `method` (declared with `Fields::Message`) after `delay` seconds of game
  /// time; dropped with the component, kept while it is disabled. A delay of 0 or less calls it at once.
  void Invoke(std::string_view method, float delay);
  /// Cancels the pending calls of `method`, or all of them when empty.
  void CancelInvoke(std::string_view method = {});
  bool IsInvoking(std::string_view method) const;

  /// The concrete type: its content name and how to copy it.
  const ComponentType& Type() const { return *_type; }
  /// Whether Destroy has been called on this component or its object (carried out at the frame's end).
  bool DestroyPending() const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update();
  virtual void FixedUpdate();
  virtual void LateUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Physics, delivered after the step to both sides, also to disabled components.
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionStay2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerStay2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}

  // Rendering: fired on transitions only, from geometry against the camera.
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}

  // The application: minimise and restore, and quitting.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class Scene;
  friend class ComponentHooks;
  friend class HookList;
  friend class Cloner;

  static constexpr uint8_t kNoUpdate = 1, kNoFixedUpdate = 2, kNoLateUpdate = 4;

  GameObject* _gameObject = nullptr;  // the owner outlives its components
  const ComponentType* _type = nullptr;
  int32_t _listIndex[3] = {-1, -1, -1};  // place in the scene's update, fixed-update and late-update lists
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _enableFired = false;     // OnEnable has run and OnDisable has not
  bool _destroyPending = false;  // Destroy was called; carried out at the frame's end
  bool _startQueued = false;     // waiting in the scene's start queue
  uint8_t _noHooks = 0;          // bits set by the base hooks: the type does not override them
};

}  // namespace korvath
