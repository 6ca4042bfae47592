#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/support/Log.h"

namespace korvath {

/// Writes down every contact and trigger report its object receives.
class ContactRecorder final : public Component {
 public:
  struct Entry {
    std::string what;   // "enter", "stay", "exit", "trigger enter", ...
    std::string other;  // the touched object's name, or "?" when it is gone
    std::vector<ContactPoint2D> contacts;
    glm::vec2 relativeVelocity{0, 0};
    int layer = 0;
  };
  std::vector<Entry> entries;

  int Count(const std::string& what) const {
    int n = 0;
    for (const Entry& e : entries) n += e.what == what;
    return n;
  }
  std::vector<std::string> Whats() const {
    std::vector<std::string> all;
    for (const Entry& e : entries) all.push_back(e.what + " " + e.other);
    return all;
  }

 private:
  void Record(const char* what, const Collision2D& c) {
    entries.push_back({what, c.gameObject ? c.gameObject->Name() : "?", c.contacts, c.relativeVelocity, c.layer});
  }
  void Record(const char* what, Collider2D& other) { entries.push_back({what, other.GetGameObject().Name()}); }
  void OnCollisionEnter2D(const Collision2D& c) override { Record("enter", c); }
  void OnCollisionStay2D(const Collision2D& c) override { Record("stay", c); }
  void OnCollisionExit2D(const Collision2D& c) override { Record("exit", c); }
  void OnTriggerEnter2D(Collider2D& o) override { Record("trigger enter", o); }
  void OnTriggerStay2D(Collider2D& o) override { Record("trigger stay", o); }
  void OnTriggerExit2D(Collider2D& o) override { Record("trigger exit", o); }
};

/// A fresh world of scene objects per test; any error line fails it.
class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Physics2D::ResetSettings();
    _listener = Log::AddListener([this](Log::Level level, std::string_view line) {
      if (level == Log::Level::Error && !_errorsAllowed) ADD_FAILURE() << "error logged: " << line;
    });
  }
  void TearDown() override {
    Scene::Unload(false);
    Log::RemoveListener(_listener);
    Physics2D::ResetSettings();
  }

  /// A still box of `size` centred at `center`.
  static GameObject& Wall(const std::string& name, glm::vec2 center, glm::vec2 size) {
    GameObject& object = GameObject::Create(name);
    object.GetTransform().SetPosition2(center);
    object.AddComponent<BoxCollider2D>().SetSize(size);
    return object;
  }
  /// A dynamic box of `size` whose pivot is its centre.
  static GameObject& Box(const std::string& name, glm::vec2 center, glm::vec2 size = {1, 1}) {
    GameObject& object = GameObject::Create(name);
    object.GetTransform().SetPosition2(center);
    object.AddComponent<Rigidbody2D>();
    object.AddComponent<BoxCollider2D>().SetSize(size);
    return object;
  }
  /// Flat ground as a chain along y = `height` from x = `from` to `to`.
  static GameObject& Chain(const std::string& name, float from, float to, float height = 0) {
    GameObject& object = GameObject::Create(name);
    object.AddComponent<EdgeCollider2D>().SetPoints({{from, height}, {to, height}});
    return object;
  }
  static void Steps(int count) {
    for (int i = 0; i < count; ++i) Physics2D::Simulate();
  }

  bool _errorsAllowed = false;

 private:
  int _listener = 0;
};

}  // namespace korvath
