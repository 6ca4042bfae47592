#pragma once
#include "core/MonoSingleton.h"

namespace korvath {

class GameObject;

/// Decides, each time a block is filled, whether a locked chest goes on the road now and of which kind: the
/// tutorial's chests first, then the kinds of the current world, each likelier the longer ago one of its kind
/// last reached a slot, scaled by the round's phase. Two never come within 40 s of game time of each other.
class LockedChestsSpawner final : public MonoSingleton<LockedChestsSpawner> {
 public:
  /// The in-level chest to place now, or null for none. Only a chest handed out restarts the 40 s.
  GameObject* RequestChest();

  void Describe(Fields& fields) override;

 private:
  int _minRequiredSession = 0;
  int _maxTutorialChestsCount = 0;
  double _previousSpawnTimestamp = 0;  // game time of the last chest handed out
};

}  // namespace korvath
