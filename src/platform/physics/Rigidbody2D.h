#pragma once
#include <glm/vec2.hpp>
#include <utility>

#include "platform/content/Fields.h"
#include "platform/scene/Component.h"

class b2Body;

namespace korvath {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

template <>
struct EnumNames<RigidbodyType2D> {
  static constexpr std::pair<const char*, RigidbodyType2D> values[] = {{"Dynamic", RigidbodyType2D::Dynamic},
                                                                       {"Kinematic", RigidbodyType2D::Kinematic},
                                                                       {"Static", RigidbodyType2D::Static}};
};

/// A body that the physics step moves, and that carries the colliders of its object and of its descendants.
///
/// Units: world units, seconds, degrees; mass in the game's own unit (the hero weighs 1). Mass and centre of mass
/// are authored and survive every change of body type, collider or layer; the moment of inertia follows the
/// colliders' shapes, scaled to the authored mass. A force acts during the next step only, forces add up, a
/// velocity write keeps them, and a force given before the body's first step still counts. While the component
/// is off the body and its colliders leave the world. The drawn transform is interpolated between steps.
class Rigidbody2D final : public Component {
 public:
  ~Rigidbody2D() override;

  RigidbodyType2D BodyType() const { return _bodyType; }
  void SetBodyType(RigidbodyType2D type);
  bool IsKinematic() const { return _bodyType == RigidbodyType2D::Kinematic; }
  void SetIsKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
  }

  float Mass() const { return _mass; }
  void SetMass(float mass);
  /// Local to the body's object; the colliders' centroid until set.
  glm::vec2 CenterOfMass() const;
  void SetCenterOfMass(glm::vec2 center);
  float Inertia() const;
  float GravityScale() const { return _gravityScale; }
  void SetGravityScale(float scale);
  bool FreezeRotation() const { return _freezeRotation; }
  void SetFreezeRotation(bool freeze);
  float Drag() const { return _drag; }
  void SetDrag(float drag);
  float AngularDrag() const { return _angularDrag; }
  void SetAngularDrag(float drag);
  bool SleepingAllowed() const { return _sleepingAllowed; }
  void SetSleepingAllowed(bool allowed);
  bool Interpolate() const { return _interpolate; }
  void SetInterpolate(bool interpolate) { _interpolate = interpolate; }

  /// Units per second; components within 1e-4 of 0 read as exactly 0.
  glm::vec2 Velocity() const;
  void SetVelocity(glm::vec2 velocity);
  /// Degrees per second, counter-clockwise.
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  /// The body's pose in the simulation (the transform shows it interpolated).
  glm::vec2 Position() const;
  void SetPosition(glm::vec2 position);
  float Rotation() const;
  void SetRotation(float degrees);
  /// Arrives at `position` by the end of the next step, pushing what is in the way.
  void MovePosition(glm::vec2 position);
  void MoveRotation(float degrees);

  /// A force (mass × units / s²) for the next step, or an impulse (mass × units / s) at once. Only a dynamic body
  /// feels them.
  void AddForce(glm::vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(glm::vec2 force, glm::vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  /// Mass × units² / s² (Force) or mass × units² / s (Impulse), counter-clockwise.
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  bool IsSleeping() const;
  void WakeUp();

  void Describe(Fields& fields) override;

 private:
  friend class PhysicsWorld;
  friend class Collider2D;

  void OnEnable() override;
  void OnDisable() override;

  void CreateBody();
  void DestroyBody();
  void ApplyMass();
  void ApplyPendingToBody();
  void BeforeStep(float step);
  void AfterStep();
  void WriteTransform(float alpha);
  void TeleportToTransform();

  RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
  float _mass = 1;
  glm::vec2 _centerOfMass{0, 0};
  bool _autoCenterOfMass = true;
  float _gravityScale = 1;
  bool _freezeRotation = false;
  float _drag = 0;
  float _angularDrag = 0.05f;
  bool _sleepingAllowed = true;
  bool _interpolate = true;

  // Owned by the world; the body's user data points back here and the body dies in OnDisable.
  b2Body* _body = nullptr;
  // State kept while there is no body, handed over when it is made.
  glm::vec2 _velocity{0, 0};
  float _angularVelocity = 0;
  // Forces and torques for the next step, in world units.
  glm::vec2 _force{0, 0};
  float _torque = 0;
  bool _moving = false;  // a MovePosition or MoveRotation waits for the step
  glm::vec2 _moveTarget{0, 0};
  float _moveRotation = 0;
  bool _moveTurns = false;
  glm::vec2 _moveKeptVelocity{0, 0};
  float _moveKeptAngularVelocity = 0;
  // Poses at the last two steps, for the drawn interpolation.
  glm::vec2 _previousPosition{0, 0};
  glm::vec2 _currentPosition{0, 0};
  float _previousAngle = 0;
  float _currentAngle = 0;
  uint64_t _writtenVersion = 0;  // the transform's version after the world last wrote it
};

}  // namespace korvath
