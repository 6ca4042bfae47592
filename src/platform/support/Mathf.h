#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace korvath {

/// Small numeric helpers with the behaviour the game relies on.
class Mathf {
 public:
  static constexpr float kEpsilon = 1.17549435e-38f;  // the smallest normal float

  /// Below `low` gives `low`, else above `high` gives `high`: a `low` above `high` is tolerated (not
  /// std::clamp, whose precondition that would break).
  static float Clamp(float value, float low, float high);
  static int Clamp(int value, int low, int high);
  static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
  /// a to b by t, with t clamped to 0..1.
  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  /// Where value lies from a to b, clamped to 0..1; 0 when a equals b.
  static float InverseLerp(float a, float b, float value);
  /// From current towards target by at most maxDelta, never past it.
  static float MoveTowards(float current, float target, float maxDelta);
  /// A critically damped spring towards target that takes about smoothTime; `velocity` carries over between
  /// calls. deltaTime defaults to this frame's.
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                          float deltaTime);
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime);
  /// Equal within a tolerance relative to their size (and at least a few float steps near zero).
  static bool Approximately(float a, float b);
  /// 1 for zero and positive values, -1 for negative ones.
  static float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }
  /// value wrapped into 0..length.
  static float Repeat(float value, float length);
  static float PingPong(float value, float length);
  /// The shortest difference between two angles in degrees, -180..180.
  static float DeltaAngle(float current, float target);

  /// The unit vector, or zero for a vector too short to have a direction.
  static glm::vec2 Normalize(glm::vec2 vector);
  static glm::vec3 Normalize(glm::vec3 vector);
  static glm::vec2 MoveTowards(glm::vec2 current, glm::vec2 target, float maxDistance);
  static glm::vec2 ClampMagnitude(glm::vec2 vector, float maxLength);
};

}  // namespace korvath
