#pragma once
#include <box2d/box2d.h>

#include <glm/vec2.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/physics/Collision2D.h"
#include "platform/physics/CollisionMatrix.h"
#include "platform/scene/Object.h"

namespace korvath {

class Collider2D;
class Rigidbody2D;

/// The Box2D world behind `Physics2D` and the components: it steps, keeps the contact and overlap books, and
/// hands the reports out after the step.
///
/// Box2D reports contacts from inside its step and only between pairs with a dynamic body, so the world reads its
/// contact list after the step instead, and finds trigger overlaps in a pass of its own (trigger with trigger,
/// kinematic with still). Each book compares this step's pairs with the last step's: new pairs begin, kept pairs
/// stay, lost pairs end. A collider that leaves the world ends its pairs at once; the reports wait for delivery.
class PhysicsWorld final : b2ContactFilter, b2ContactListener {
 public:
  static PhysicsWorld& Instance();
  /// The world if it was ever made: what a component freed late (a template at exit) may touch.
  static PhysicsWorld* Existing();

  b2World& World() { return *_world; }
  /// Every body leaves through here, so that an emptied world can start afresh.
  void DestroyBody(b2Body* body);
  CollisionMatrix& Matrix() { return _matrix; }
  glm::vec2 Gravity() const { return _gravity; }
  void SetGravity(glm::vec2 gravity);

  /// One step of `seconds`: follows moved transforms, steps, writes poses back and books contacts.
  void Step(float seconds);
  /// Calls the contact and trigger hooks booked since the last delivery.
  void Deliver();
  /// Shows every interpolating body at `alpha` (0 to 1) of the way from its previous step to its last.
  void Interpolate(float alpha);

  void Add(Rigidbody2D& body);
  void Remove(Rigidbody2D& body);
  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);
  /// A collider's shapes are leaving the world: end its contacts and overlaps.
  void Leave(const Collider2D& collider);
  /// Bumped whenever a body enters or leaves, so colliders look for their carrier again.
  uint64_t BodyEpoch() const { return _bodyEpoch; }
  /// The matrix or a layer changed: every pair is filtered again.
  void Refilter();

  const std::vector<Collider2D*>& Colliders() const { return _colliders; }

 private:
  PhysicsWorld();

  struct PairHash {
    size_t operator()(const std::pair<uint64_t, uint64_t>& key) const {
      return std::hash<uint64_t>()(key.first * 0x9E3779B97F4A7C15ull ^ key.second);
    }
  };
  using Key = std::pair<uint64_t, uint64_t>;
  using Book = std::unordered_map<Key, size_t, PairHash>;
  struct Pair {
    Key key;  // the two colliders' ids, smaller first; `a` holds the smaller
    Ref<Collider2D> a, b;
    Ref<GameObject> objectA, objectB;
    int layerA = 0, layerB = 0;
    std::vector<ContactPoint2D> points;  // normals point from a at b
    glm::vec2 velocityA{0, 0}, velocityB{0, 0};
  };
  enum class Phase { Enter, Stay, Exit };
  struct Report {
    bool trigger = false;
    Phase phase = Phase::Enter;
    Pair pair;
  };

  bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

  static Key KeyOf(const Collider2D& a, const Collider2D& b);
  Pair MakePair(Collider2D& a, Collider2D& b) const;
  void SyncBeforeStep(float seconds);
  void BookContacts();
  void BookTriggers();
  void Compare(std::vector<Pair>& now, Book& nowIndex, bool trigger);
  void DeliverTo(const Report& report, bool sideA);

  glm::vec2 _gravity{0, -9.81f};  // before the world, which is made with it
  std::unique_ptr<b2World> _world;
  CollisionMatrix _matrix;
  std::vector<Rigidbody2D*> _bodies;    // in the order they entered
  std::vector<Collider2D*> _colliders;  // in the order they entered
  uint64_t _bodyEpoch = 0;
  std::vector<Pair> _contacts, _triggers;  // what touched at the last step
  Book _contactIndex, _triggerIndex;
  std::unordered_map<Key, std::pair<glm::vec2, glm::vec2>, PairHash> _preSolveVelocities;
  std::vector<Report> _reports;  // waiting for delivery
};

}  // namespace korvath
