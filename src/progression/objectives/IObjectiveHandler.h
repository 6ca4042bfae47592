#pragma once
#include "platform/scene/Event.h"

namespace korvath {

/// Counts one kind of objective: while active it watches one game event and raises `ObjectiveAchieved` once for
/// every occurrence that meets the objective. It keeps no flag of its own, so its owner pairs the activations:
/// two activations count every occurrence twice.
class IObjectiveHandler {
 public:
  Event<> ObjectiveAchieved;

  virtual ~IObjectiveHandler() = default;
  /// True listens to the watched event, false stops.
  virtual void Activate(bool flag) = 0;

 protected:
  void Achieve();
};

}  // namespace korvath
