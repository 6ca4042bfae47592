#pragma once

namespace korvath {

/// The player's progress as the cloud copy carries it.
///
/// TODO(cloud-sync): the snapshot itself (what it carries, saving and applying it). The stored game data already
/// raises the flag below on every write of a value that the snapshot carries.
class GameProgress {
 public:
  /// A carried value changed since the last save; not stored. The sync reads and clears it when a round ends.
  static inline bool IsGameProgressUpdated = false;
};

}  // namespace korvath
