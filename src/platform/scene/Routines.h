#pragma once
#include <cstdint>
#include <functional>

#include "platform/scene/Wait.h"

namespace korvath {

class Object;

/// Names a started routine: a slot and the generation the slot had, so a handle to a finished routine is
/// harmless. Copies name the same routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  /// Waiting still (neither run nor stopped).
  bool Running() const;
  explicit operator bool() const { return Running(); }
  /// Cancels the routine if it still waits, and empties the handle.
  void Stop();

 private:
  friend class Routines;
  RoutineHandle(uint32_t slot, uint32_t generation) : _slot(slot), _generation(generation) {}
  uint32_t _slot = 0;
  uint32_t _generation = 0;
};

/// Delayed actions, run by the frame loop. A free routine runs whatever became of whoever started it; a bound
/// one is dropped when its owner is destroyed. An action that throws is logged (with its owner's path) and the
/// other routines go on.
class Routines {
 public:
  static RoutineHandle Start(Wait wait, std::function<void()> action);
  static RoutineHandle Start(const Object& owner, Wait wait, std::function<void()> action);
  /// Routines that still wait.
  static size_t Count();
  /// Drops every routine (tests; a new scene does not do this).
  static void Clear();

  // For the frame loop.
  static void RunFrame();
  static void RunFixedStep();
  static void RunEndOfFrame();

 private:
  friend class RoutineHandle;
  static RoutineHandle StartRoutine(const Object* owner, Wait wait, std::function<void()> action);
};

}  // namespace korvath
