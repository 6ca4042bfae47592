#pragma once
#include <box2d/box2d.h>

#include <cmath>
#include <glm/vec2.hpp>

namespace korvath::physics {

// Box2D moves a body at most 2 of its metres a step (b2_maxTranslation). Knocked-off helmets, dust and blasts go
// faster than 100 units a second, so one world unit is half a Box2D metre: bodies reach 200 units a second and the
// contact skin is 0.02 units. A power of two keeps every conversion exact.
inline constexpr float kMetresPerUnit = 0.5f;
inline constexpr float kUnitsPerMetre = 1 / kMetresPerUnit;

inline b2Vec2 ToB2(glm::vec2 v) { return {v.x * kMetresPerUnit, v.y * kMetresPerUnit}; }
inline glm::vec2 FromB2(b2Vec2 v) { return {v.x * kUnitsPerMetre, v.y * kUnitsPerMetre}; }
inline float LengthToB2(float length) { return length * kMetresPerUnit; }
inline float LengthFromB2(float length) { return length * kUnitsPerMetre; }
// A force is mass times length over time squared; a torque and a moment of inertia carry length squared.
inline b2Vec2 ForceToB2(glm::vec2 force) { return ToB2(force); }
inline float TorqueToB2(float torque) { return torque * kMetresPerUnit * kMetresPerUnit; }
inline float InertiaFromB2(float inertia) { return inertia * kUnitsPerMetre * kUnitsPerMetre; }
inline float InertiaToB2(float inertia) { return inertia * kMetresPerUnit * kMetresPerUnit; }

inline constexpr float kDegreesPerRadian = 57.29577951308232f;
inline float ToRadians(float degrees) { return degrees / kDegreesPerRadian; }
inline float ToDegrees(float radians) { return radians * kDegreesPerRadian; }

// Game logic compares normals and speeds with exactly 0; solver noise below these is no motion and no slope.
inline constexpr float kNormalSnap = 1e-4f;
inline constexpr float kSpeedSnap = 1e-4f;

inline float Snap(float value, float tolerance) { return std::fabs(value) < tolerance ? 0.0f : value; }
inline glm::vec2 SnapSpeed(glm::vec2 v) { return {Snap(v.x, kSpeedSnap), Snap(v.y, kSpeedSnap)}; }
/// A unit normal with a tiny component made exactly axis-aligned.
inline glm::vec2 SnapNormal(glm::vec2 n) {
  if (std::fabs(n.x) < kNormalSnap) return {0.0f, n.y < 0 ? -1.0f : 1.0f};
  if (std::fabs(n.y) < kNormalSnap) return {n.x < 0 ? -1.0f : 1.0f, 0.0f};
  return n;
}

}  // namespace korvath::physics
