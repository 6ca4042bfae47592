/*
 * Looks up a world's camera half-height with a switch and binds the authored settings to their
 * content names.
 */
#include "round/CameraOrientationParams.h"

#include "platform/content/Fields.h"

namespace korvath {

float CameraOrientationParams::WorldOrthographicSizeDictionary::operator[](WorldName world) const {
  switch (world) {
    case WorldName::Volcano: return Volcano;
    case WorldName::Summerland: return Summerland;
    case WorldName::Tropics: return Tropics;
    case WorldName::Ghostland: return Ghostland;
    case WorldName::Downhill: return Downhill;
  }
  // A value outside the five cases takes Summerland's size, so the lookup still returns a usable
  // height.
  return Summerland;
}

void CameraOrientationParams::WorldOrthographicSizeDictionary::Describe(Fields& fields) {
  fields("Volcano", Volcano).Above(0);
  fields("Summerland", Summerland).Above(0);
  fields("Tropics", Tropics).Above(0);
  fields("Ghostland", Ghostland).Above(0);
  fields("Downhill", Downhill).Above(0);
}

void CameraOrientationParams::Describe(Fields& fields) {
  fields("_defaultSize", _defaultSize);
  // An orthographic half-height of zero would leave the view with no area, hence the bound on each
  // size.
  fields("_zoomSize", _zoomSize).Above(0);
  fields("_offset", _offset);
  fields("_zoomOffset", _zoomOffset);
  fields("_downhillSizeCurve", _downhillSizeCurve);
}

}  // namespace korvath
