/*
 * Keeps one orientation's sizes, offsets and curve as plain values with defaults: Describe binds
 * them to authored fields, and the const getters hand them out.
 */
#pragma once
#include <glm/vec3.hpp>

#include "level/WorldName.h"
#include "platform/support/AnimationCurve.h"

namespace korvath {

class Fields;

/// The play-field camera's settings for one screen orientation, all authored.
class CameraOrientationParams {
 public:
  /// The camera's half-height in each world.
  struct WorldOrthographicSizeDictionary {
    // A half-height of 6 shows 12 world units from the bottom of the view to the top.
    float Volcano = 6;
    float Summerland = 6;
    float Tropics = 6;
    float Ghostland = 6;
    float Downhill = 6;

    float operator[](WorldName world) const;
    void Describe(Fields& fields);
  };

  // This is a reference into the params object, so it must not be kept longer than the object
  // itself.
  const WorldOrthographicSizeDictionary& DefaultSize() const { return _defaultSize; }
  float ZoomSize() const { return _zoomSize; }
  glm::vec3 Offset() const { return _offset; }
  glm::vec3 ZoomOffset() const { return _zoomOffset; }
  const AnimationCurve& DownhillSizeCurve() const { return _downhillSizeCurve; }

  void Describe(Fields& fields);

 private:
  WorldOrthographicSizeDictionary _defaultSize;
  float _zoomSize = 3;
  glm::vec3 _offset{0, 0, -10};
  glm::vec3 _zoomOffset{0, 0, -10};
  AnimationCurve _downhillSizeCurve;
};

}  // namespace korvath
