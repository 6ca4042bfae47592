/*
 * Owns the Box2D world and turns its contacts into enter, stay and exit reports for components. A
 * step first brings bodies and colliders up to date, runs Box2D, then books the touching pairs and
 * the trigger overlaps, which are found by a separate pass. Each booking is compared with the one
 * before it, and the differences queue up as reports. Nothing reaches a component until Deliver
 * empties that queue, so hooks run outside the step and may change the scene. Pairs are keyed by
 * both collider ids, smaller first.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/content/Content.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PhysicsUnits.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/Terrain.h"
#include "platform/scene/ComponentHooks.h"
#include "platform/scene/GameObject.h"

namespace korvath {

using namespace physics;

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

Collider2D* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

// Puts the index in the high half and the generation in the low one: index 2, generation 1 gives
// 0x200000001. Ids that differ in either part get different keys.
uint64_t Pack(ObjectId id) { return static_cast<uint64_t>(id.index) << 32 | id.generation; }

glm::vec2 VelocityOf(const b2Body* body) { return SnapSpeed(FromB2(body->GetLinearVelocity())); }

// Tests every child of every fixture on one side against the other, since a chain has one child
// per segment, and stops at the first overlap.
bool Overlap(const std::vector<b2Fixture*>& fa, const std::vector<b2Fixture*>& fb) {
  for (b2Fixture* x : fa)
    for (b2Fixture* y : fb)
      for (int i = 0; i < x->GetShape()->GetChildCount(); ++i)
        for (int j = 0; j < y->GetShape()->GetChildCount(); ++j)
          if (b2TestOverlap(x->GetShape(), i, y->GetShape(), j, x->GetBody()->GetTransform(),
                            y->GetBody()->GetTransform()))
            return true;
  return false;
}

}  // namespace

namespace {
PhysicsWorld* g_world =
    nullptr;  // made on first use; lives as long as the process, since colliders may outlive statics
}  // namespace

PhysicsWorld& PhysicsWorld::Instance() {
  // The pointer is set only once the constructor has returned, so nothing the constructor calls
  // may ask for Instance().
  if (!g_world) g_world = new PhysicsWorld();
  return *g_world;
}

// Null until the first use; unlike Instance, it does not create the world.
PhysicsWorld* PhysicsWorld::Existing() { return g_world; }

PhysicsWorld::PhysicsWorld() : _world(std::make_unique<b2World>(ToB2(_gravity))) {
  _world->SetContactFilter(this);
  _world->SetContactListener(this);
  _matrix.Load(Content::Path("layers.xml"));
  PhysicsSystem::Install();
}

void PhysicsWorld::DestroyBody(b2Body* body) {
  _world->DestroyBody(body);
  // An emptied world starts afresh: Box2D's pair order depends on the history of its trees, and the same scene
  // must play the same way however many scenes came before it.
  if (_world->GetBodyCount() > 0) return;
  // The filter and listener belong to the b2World and must be set again, and gravity comes from
  // the kept copy. Pointers into the old world are dead after this, while booked pairs and reports
  // are held outside it and survive.
  _world = std::make_unique<b2World>(ToB2(_gravity));
  _world->SetContactFilter(this);
  _world->SetContactListener(this);
}

void PhysicsWorld::SetGravity(glm::vec2 gravity) {
  _gravity = gravity;
  _world->SetGravity(ToB2(gravity));
}

void PhysicsWorld::Add(Rigidbody2D& body) {
  _bodies.push_back(&body);
  ++_bodyEpoch;
}

void PhysicsWorld::Remove(Rigidbody2D& body) {
  std::erase(_bodies, &body);
  ++_bodyEpoch;
}

void PhysicsWorld::Add(Collider2D& collider) {
  // Adding a collider twice is harmless; it is kept once, so that it is synced once per step.
  if (std::find(_colliders.begin(), _colliders.end(), &collider) == _colliders.end()) _colliders.push_back(&collider);
}

void PhysicsWorld::Remove(Collider2D& collider) { std::erase(_colliders, &collider); }

void PhysicsWorld::Refilter() {
  for (Collider2D* collider : _colliders) {
    // The layer copy must be renewed before the fixtures are refiltered, because ShouldCollide
    // reads the copy.
    collider->_layer = collider->GetGameObject().Layer();
    for (b2Fixture* fixture : collider->_fixtures) fixture->Refilter();
  }
}

PhysicsWorld::Key PhysicsWorld::KeyOf(const Collider2D& a, const Collider2D& b) {
  uint64_t x = Pack(a.Id()), y = Pack(b.Id());
  return x < y ? Key{x, y} : Key{y, x};
}

// Objects and layers are noted now because the report is delivered later, when a collider may be
// gone; an exit can then still name the other side's layer.
PhysicsWorld::Pair PhysicsWorld::MakePair(Collider2D& a, Collider2D& b) const {
  Pair pair;
  pair.key = KeyOf(a, b);
  pair.a = &a;
  pair.b = &b;
  pair.objectA = &a.GetGameObject();
  pair.objectB = &b.GetGameObject();
  pair.layerA = a._layer;
  pair.layerB = b._layer;
  return pair;
}

bool PhysicsWorld::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
  const Collider2D* a = ColliderOf(fixtureA);
  const Collider2D* b = ColliderOf(fixtureB);
  // Triggers never touch in Box2D: the overlap pass finds them, including the pairs Box2D would skip.
  if (!a || !b || a->_isTrigger || b->_isTrigger) return false;
  return _matrix.Collides(a->_layer, b->_layer);
}

void PhysicsWorld::PreSolve(b2Contact* contact, const b2Manifold*) {
  const Collider2D* a = ColliderOf(contact->GetFixtureA());
  const Collider2D* b = ColliderOf(contact->GetFixtureB());
  if (!a || !b) return;
  Key key = KeyOf(*a, *b);
  // Taken before the solver changes them, so that hooks learn the speed of the impact and not what
  // is left after it.
  glm::vec2 va = VelocityOf(contact->GetFixtureA()->GetBody());
  glm::vec2 vb = VelocityOf(contact->GetFixtureB()->GetBody());
  // The first velocity belongs to the collider with the smaller id, as in the key, whichever
  // fixture Box2D names first.
  if (key.first != Pack(a->Id())) std::swap(va, vb);
  _preSolveVelocities.try_emplace(key, va, vb);  // a chain's first segment speaks for the collider
}

void PhysicsWorld::Step(float seconds) {
  // Zero, negative and NaN times do nothing at all: no contacts are booked, so no stay reports
  // arise either.
  if (!(seconds > 0)) return;
  _preSolveVelocities.clear();
  SyncBeforeStep(seconds);
  _world->Step(seconds, kVelocityIterations, kPositionIterations);
  for (size_t i = 0; i < _bodies.size(); ++i) _bodies[i]->AfterStep();
  // Both passes need the poses after the step. Contacts are booked first, so their reports also go
  // out before those of triggers.
  BookContacts();
  BookTriggers();
}

void PhysicsWorld::SyncBeforeStep(float seconds) {
  // Indexing rather than iterators keeps the loop valid if a call makes the list grow.
  for (size_t i = 0; i < _bodies.size(); ++i) {
    Rigidbody2D& body = *_bodies[i];
    // A transform whose version is not the one the body noted was changed from elsewhere, so the
    // body is moved to it before the step.
    if (body.GetTransform().Version() != body._writtenVersion) body.TeleportToTransform();
  }
  Terrain::LinkNeighbours();
  for (size_t i = 0; i < _colliders.size(); ++i) _colliders[i]->Sync();
  for (size_t i = 0; i < _bodies.size(); ++i) _bodies[i]->BeforeStep(seconds);
}

// Box2D has one contact for each pair of touching fixture children, so a body resting on two
// segments of a chain has two. They are merged here into one pair per two colliders, which holds
// the points of both.
void PhysicsWorld::BookContacts() {
  std::vector<Pair> now;
  Book nowIndex;
  for (b2Contact* contact = _world->GetContactList(); contact; contact = contact->GetNext()) {
    // Box2D lists a contact as soon as the bounding boxes overlap, which is not yet a touch.
    if (!contact->IsTouching()) continue;
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b) continue;
    Key key = KeyOf(*a, *b);
    bool flipped = key.first != Pack(a->Id());  // the pair's `a` is the one with the smaller id
    // The index maps a key to its position in `now`, so entries may only be appended.
    auto [at, added] = nowIndex.try_emplace(key, now.size());
    if (added) now.push_back(flipped ? MakePair(*b, *a) : MakePair(*a, *b));
    Pair& pair = now[at->second];
    b2WorldManifold world;
    contact->GetWorldManifold(&world);
    const b2Manifold& manifold = *contact->GetManifold();
    glm::vec2 normal = SnapNormal({world.normal.x, world.normal.y});
    // Box2D's normal points from its fixture A to B; after this it points from the pair's a to b.
    if (flipped) normal = glm::vec2(0) - normal;  // no negative zero
    for (int i = 0; i < manifold.pointCount; ++i) {
      ContactPoint2D point;
      point.point = FromB2(world.points[i]);
      point.normal = normal;
      point.separation = LengthFromB2(world.separations[i]);
      // An impulse is mass times length over time, so it scales once with length: 3 in Box2D is 6
      // here.
      point.normalImpulse = manifold.points[i].normalImpulse * kUnitsPerMetre;
      pair.points.push_back(point);
    }
  }
  for (Pair& pair : now) {
    if (auto found = _preSolveVelocities.find(pair.key); found != _preSolveVelocities.end()) {
      pair.velocityA = found->second.first;
      pair.velocityB = found->second.second;
    } else {
      // Contacts between sleeping bodies get no PreSolve call; their pairs take the velocities
      // after the step.
      pair.velocityA = VelocityOf(pair.a->_carrier);
      pair.velocityB = VelocityOf(pair.b->_carrier);
    }
  }
  Compare(now, nowIndex, false);
}

void PhysicsWorld::BookTriggers() {
  std::vector<Pair> now;
  Book nowIndex;
  struct Query : b2QueryCallback {
    std::vector<Collider2D*> found;
    bool ReportFixture(b2Fixture* fixture) override {
      Collider2D* collider = ColliderOf(fixture);
      if (collider && std::find(found.begin(), found.end(), collider) == found.end()) found.push_back(collider);
      return true;
    }
  };
  for (size_t i = 0; i < _colliders.size(); ++i) {
    Collider2D& trigger = *_colliders[i];
    // A collider without fixtures has no shape to test.
    if (!trigger._isTrigger || trigger._fixtures.empty()) continue;
    auto [low, high] = trigger.Bounds();
    b2AABB box;
    box.lowerBound = ToB2(low);
    box.upperBound = ToB2(high);
    Query query;
    _world->QueryAABB(&query, box);
    for (Collider2D* other : query.found) {
      // Shapes carried by the same body do not trigger each other.
      if (other == &trigger || other->_carrier == trigger._carrier) continue;
      if (!_matrix.Collides(trigger._layer, other->_layer)) continue;
      // Like contacts, an overlap needs something that moves: two still shapes never report.
      if (trigger._carrier->GetType() == b2_staticBody && other->_carrier->GetType() == b2_staticBody) continue;
      Key key = KeyOf(trigger, *other);
      if (nowIndex.contains(key)) continue;  // two triggers find each other twice
      // The query compares only bounding boxes, so the real shapes decide here.
      if (!Overlap(trigger._fixtures, other->_fixtures)) continue;
      nowIndex.emplace(key, now.size());
      now.push_back(key.first == Pack(trigger.Id()) ? MakePair(trigger, *other) : MakePair(*other, trigger));
    }
  }
  Compare(now, nowIndex, true);
}

// Turns two successive bookings into reports, exits first. If P and Q touched before and Q and R
// touch now, P exits, Q stays and R enters. The new booking then becomes the one to compare with
// next time.
void PhysicsWorld::Compare(std::vector<Pair>& now, Book& nowIndex, bool trigger) {
  std::vector<Pair>& before = trigger ? _triggers : _contacts;
  Book& beforeIndex = trigger ? _triggerIndex : _contactIndex;
  for (Pair& pair : before) {
    if (nowIndex.contains(pair.key)) continue;
    // An exit has no contact points, but keeps the velocities of the last booking in which the
    // pair touched.
    pair.points.clear();
    _reports.push_back({trigger, Phase::Exit, std::move(pair)});
  }
  for (const Pair& pair : now)
    _reports.push_back({trigger, beforeIndex.contains(pair.key) ? Phase::Stay : Phase::Enter, pair});
  before = std::move(now);
  beforeIndex = std::move(nowIndex);
}

// Ends all pairs of one collider at once, without waiting for a step. As they also leave the
// books, the next comparison does not report their exit again, and a pair that still touches then
// enters anew.
void PhysicsWorld::Leave(const Collider2D& collider) {
  uint64_t id = Pack(collider.Id());
  for (bool trigger : {false, true}) {
    std::vector<Pair>& pairs = trigger ? _triggers : _contacts;
    Book& index = trigger ? _triggerIndex : _contactIndex;
    std::vector<Pair> kept;
    for (Pair& pair : pairs) {
      if (pair.key.first != id && pair.key.second != id) {
        kept.push_back(std::move(pair));
        continue;
      }
      pair.points.clear();
      _reports.push_back({trigger, Phase::Exit, std::move(pair)});
    }
    if (kept.size() == pairs.size()) {
      // Nothing was dropped, but the pairs were moved out one by one and must go back; their
      // positions and the index still agree.
      pairs = std::move(kept);
      continue;
    }
    pairs = std::move(kept);
    // Dropping a pair shifts those behind it, so the index is built again from the new positions.
    index.clear();
    for (size_t i = 0; i < pairs.size(); ++i) index.emplace(pairs[i].key, i);
  }
}

void PhysicsWorld::Deliver() {
  std::vector<Report> reports;
  reports.swap(_reports);  // hooks that switch colliders off book new reports for the next delivery
  for (const Report& report : reports) {
    DeliverTo(report, true);
    DeliverTo(report, false);
  }
}

// Tells one side of a pair, through every component on its object. If that object is gone, only
// the other side hears of it.
void PhysicsWorld::DeliverTo(const Report& report, bool sideA) {
  const Pair& pair = report.pair;
  GameObject* receiver = (sideA ? pair.objectA : pair.objectB).Get();
  if (!receiver) return;
  const Ref<Collider2D>& self = sideA ? pair.a : pair.b;
  const Ref<Collider2D>& other = sideA ? pair.b : pair.a;
  // The hooks may add or remove components: walk a snapshot, skipping what died meanwhile.
  std::vector<Ref<Component>> components;
  for (const auto& component : receiver->Components()) components.emplace_back(component.get());

  if (report.trigger) {
    Collider2D* touched = other.Get();
    if (!touched) return;  // a destroyed trigger partner cannot be named to the hook
    for (const Ref<Component>& ref : components) {
      Component* component = ref.Get();
      // An earlier hook in this loop may have destroyed this component or the partner, so both are
      // checked each time.
      if (!component || !other) continue;
      switch (report.phase) {
        case Phase::Enter: ComponentHooks::OnTriggerEnter2D(*component, *touched); break;
        case Phase::Stay: ComponentHooks::OnTriggerStay2D(*component, *touched); break;
        case Phase::Exit: ComponentHooks::OnTriggerExit2D(*component, *touched); break;
      }
    }
    return;
  }

  Collision2D collision;
  collision.collider = other;
  collision.otherCollider = self;
  if (Collider2D* c = other.Get()) collision.rigidbody = c->AttachedRigidbody();
  if (Collider2D* c = self.Get()) collision.otherRigidbody = c->AttachedRigidbody();
  collision.gameObject = sideA ? pair.objectB : pair.objectA;
  collision.layer = sideA ? pair.layerB : pair.layerA;
  // The other side's velocity as seen by the receiver: if a falls at (0, -5) onto a still b, a is
  // told (0, 5) and b (0, -5).
  collision.relativeVelocity = sideA ? pair.velocityB - pair.velocityA : pair.velocityA - pair.velocityB;
  // Copied because side a turns the normals below, while side b still needs them as stored.
  collision.contacts = pair.points;
  if (sideA)
    for (ContactPoint2D& point : collision.contacts)
      point.normal = glm::vec2(0) - point.normal;  // stored pointing at b
  for (const Ref<Component>& ref : components) {
    Component* component = ref.Get();
    if (!component) continue;
    switch (report.phase) {
      case Phase::Enter: ComponentHooks::OnCollisionEnter2D(*component, collision); break;
      case Phase::Stay: ComponentHooks::OnCollisionStay2D(*component, collision); break;
      case Phase::Exit: ComponentHooks::OnCollisionExit2D(*component, collision); break;
    }
  }
}

void PhysicsWorld::Interpolate(float alpha) {
  for (size_t i = 0; i < _bodies.size(); ++i) _bodies[i]->WriteTransform(alpha);
}

}  // namespace korvath
