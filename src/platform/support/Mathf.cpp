/*
 * Implements clamping, easing, wrapping and small vector helpers as static functions. SmoothDamp
 * keeps its speed in the caller's variable, and its short form takes the frame time from Time.
 * PingPong and DeltaAngle build on Repeat.
 */
#include "platform/support/Mathf.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/time/Time.h"

namespace korvath {
namespace {

constexpr float kShortest = 1e-5f;  // vectors shorter than this have no direction

}  // namespace

float Mathf::Clamp(float value, float low, float high) {
  if (value < low) return low;
  if (value > high) return high;
  return value;
}

int Mathf::Clamp(int value, int low, int high) {
  if (value < low) return low;
  if (value > high) return high;
  return value;
}

float Mathf::InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.0f; }

float Mathf::MoveTowards(float current, float target, float maxDelta) {
  // Returning the target itself once in reach avoids stepping back and forth across it. A negative
  // maxDelta moves away from it.
  if (std::abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
  // The lower bound keeps omega finite when smoothTime is 0.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // A cheap approximation of exp(-x): x = 1 gives 1 / 2.715, about 0.368.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float maxChange = maxSpeed * smoothTime;
  // Limits the distance the spring acts on, and so its speed; `goal` moves along with it. An
  // infinite maxSpeed leaves the distance as it is.
  const float change = Clamp(current - target, -maxChange, maxChange);
  const float goal = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float result = goal + (change + temp) * decay;
  // Never overshoot the target.
  if ((target - current > 0) == (result > target)) {
    result = target;
    // The result equals the target by now, so the velocity becomes 0; the test avoids 0 / 0 when
    // no time has passed.
    velocity = deltaTime > 0 ? (result - target) / deltaTime : 0;
  }
  return result;
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime) {
  return SmoothDamp(current, target, velocity, smoothTime, INFINITY, Time::DeltaTime());
}

bool Mathf::Approximately(float a, float b) {
  // The second bound lets two zeros pass the strict comparison, where the relative tolerance is 0.
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), kEpsilon * 8);
}

float Mathf::Repeat(float value, float length) {
  // floor rounds down, so negative values wrap upwards: -30 in 360 gives 330. The clamp catches
  // rounding that lands just outside the range.
  return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float Mathf::PingPong(float value, float length) {
  // One full trip is twice the length: with length 3, value 4 is on its way back and gives 2.
  value = Repeat(value, length * 2);
  return length - std::abs(value - length);
}

float Mathf::DeltaAngle(float current, float target) {
  // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

glm::vec2 Mathf::Normalize(glm::vec2 vector) {
  const float length = glm::length(vector);
  return length > kShortest ? vector / length : glm::vec2(0);
}

glm::vec3 Mathf::Normalize(glm::vec3 vector) {
  const float length = glm::length(vector);
  return length > kShortest ? vector / length : glm::vec3(0);
}

glm::vec2 Mathf::MoveTowards(glm::vec2 current, glm::vec2 target, float maxDistance) {
  const glm::vec2 towards = target - current;
  const float distance = glm::length(towards);
  // The zero test matters for a negative maxDistance, which would otherwise lead to a division by
  // zero.
  if (distance <= maxDistance || distance == 0) return target;
  return current + towards / distance * maxDistance;
}

glm::vec2 Mathf::ClampMagnitude(glm::vec2 vector, float maxLength) {
  const float length = glm::length(vector);
  return length > maxLength && length > 0 ? vector / length * maxLength : vector;
}

}  // namespace korvath
