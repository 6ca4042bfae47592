#pragma once
#include <exception>
#include <string_view>

#include "platform/scene/Component.h"

namespace korvath {

class Collider2D;
struct Collision2D;

/// Calls a component's hooks for the systems that drive them (the scene, physics, drawing, the application).
/// Each call is guarded: an exception is caught and logged at error level with the object's path, and the
/// caller goes on with the next callback, so a player never sees a crash.
class ComponentHooks {
 public:
  static void Awake(Component& c) {
    Guard(&c, "Awake", [&] { c.Awake(); });
  }
  static void OnEnable(Component& c) {
    Guard(&c, "OnEnable", [&] { c.OnEnable(); });
  }
  static void Start(Component& c) {
    Guard(&c, "Start", [&] { c.Start(); });
  }
  static void Update(Component& c) {
    Guard(&c, "Update", [&] { c.Update(); });
  }
  static void FixedUpdate(Component& c) {
    Guard(&c, "FixedUpdate", [&] { c.FixedUpdate(); });
  }
  static void LateUpdate(Component& c) {
    Guard(&c, "LateUpdate", [&] { c.LateUpdate(); });
  }
  static void OnDisable(Component& c) {
    Guard(&c, "OnDisable", [&] { c.OnDisable(); });
  }
  static void OnDestroy(Component& c) {
    Guard(&c, "OnDestroy", [&] { c.OnDestroy(); });
  }

  static void OnCollisionEnter2D(Component& c, const Collision2D& k) {
    Guard(&c, "OnCollisionEnter2D", [&] { c.OnCollisionEnter2D(k); });
  }
  static void OnCollisionStay2D(Component& c, const Collision2D& k) {
    Guard(&c, "OnCollisionStay2D", [&] { c.OnCollisionStay2D(k); });
  }
  static void OnCollisionExit2D(Component& c, const Collision2D& k) {
    Guard(&c, "OnCollisionExit2D", [&] { c.OnCollisionExit2D(k); });
  }
  static void OnTriggerEnter2D(Component& c, Collider2D& o) {
    Guard(&c, "OnTriggerEnter2D", [&] { c.OnTriggerEnter2D(o); });
  }
  static void OnTriggerStay2D(Component& c, Collider2D& o) {
    Guard(&c, "OnTriggerStay2D", [&] { c.OnTriggerStay2D(o); });
  }
  static void OnTriggerExit2D(Component& c, Collider2D& o) {
    Guard(&c, "OnTriggerExit2D", [&] { c.OnTriggerExit2D(o); });
  }
  static void OnBecameVisible(Component& c) {
    Guard(&c, "OnBecameVisible", [&] { c.OnBecameVisible(); });
  }
  static void OnBecameInvisible(Component& c) {
    Guard(&c, "OnBecameInvisible", [&] { c.OnBecameInvisible(); });
  }
  static void OnApplicationPause(Component& c, bool paused) {
    Guard(&c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); });
  }
  static void OnApplicationQuit(Component& c) {
    Guard(&c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); });
  }

  /// Runs `call`, logging what escapes it against `component` (which may be null: then only `what` is named).
  template <class F>
  static void Guard(const Component* component, std::string_view what, F&& call) {
    try {
      call();
    } catch (const std::exception& e) {
      Report(component, what, e.what());
    } catch (...) {
      Report(component, what, "unknown exception");
    }
  }

 private:
  static void Report(const Component* component, std::string_view what, std::string_view reason);
};

}  // namespace korvath
