#pragma once
#include <optional>

#include "level/WorldName.h"

namespace korvath {

/// Keeps a world's own art (the atlas's page group named as the world, in lower case) as textures only while the
/// hero is in that world or on his way to it: from the moment a portal to it is laid in the road, or a trip to it
/// begins, its pages go up a band a frame, so that they are whole by the time the world shows them; once he has
/// left and no portal of the world's is left (an arrival's flash is drawn from its art too), they go.
class WorldArt {
 public:
  /// A portal of `world` (one that leads there, or the flash of an arrival from there) came into the scene
  /// (`laid`) or left it.
  static void PortalLaid(WorldName world, bool laid);
  /// The hero is on his way to `world`; nothing once he is there or the trip is called off.
  static void Heading(std::optional<WorldName> world);
  /// Whether the world's art is wanted now: the world played, one a portal in the road leads to, or the one the
  /// hero is heading for.
  static bool Wanted(WorldName world);
  /// Tells the atlas what is wanted now; the changes of world call it.
  static void Refresh();
  /// Forgets the portals and the trip (a new scene).
  static void Reset();
};

}  // namespace korvath
