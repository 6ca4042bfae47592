#pragma once
#include "core/Observable.h"

namespace korvath {

/// The kill combo: the count of monster kills in quick succession, shared with the helmet effects and the
/// quests' combo objective.
class Combo {
 public:
  /// The running kill count; back to 0 when the combo's display time passes without a kill.
  static Observable<int>& Points() {
    static auto* points = new Observable<int>(0);
    return *points;
  }
  // TODO(ui): the combo label component that counts Monster::Died into Points and shows it.
};

}  // namespace korvath
