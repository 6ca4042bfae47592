#include "platform/scene/Routines.h"

#include <vector>

#include "platform/scene/ComponentHooks.h"
#include "platform/scene/Object.h"
#include "platform/time/Time.h"

namespace korvath {
namespace {

// Frames of 1/60 s summed in floats land a hair short of round seconds; this much early still counts.
constexpr double kTimeSlack = 1e-5;

struct Routine {
  std::function<void()> action;
  Wait wait = Wait::Frames(0);
  double due = 0;    // seconds, game or real
  int64_t mark = 0;  // the frame or physics step at which it may run
  ObjectId owner;    // empty for a free routine
  bool bound = false;
  bool waiting = false;
  uint32_t generation = 1;
};

// A list entry names a slot with its generation: a slot freed and reused meanwhile is not this entry's.
struct Entry {
  uint32_t slot;
  uint32_t generation;
};

struct Pool {
  std::vector<Routine> slots = std::vector<Routine>(1);  // slot 0 is never used
  std::vector<uint32_t> free;
  std::vector<Entry> frame, fixed, endOfFrame;  // waiting routines by the step that runs them
  size_t waiting = 0;

  bool Waiting(Entry entry) const {
    return slots[entry.slot].generation == entry.generation && slots[entry.slot].waiting;
  }
};

// Never destroyed: what the actions hold is not torn down at exit.
Pool& GetPool() {
  static Pool& pool = *new Pool;
  return pool;
}

void Finish(uint32_t slot) {
  Pool& pool = GetPool();
  Routine& routine = pool.slots[slot];
  routine.waiting = false;
  routine.action = nullptr;
  routine.wait.condition = nullptr;
  ++routine.generation;
  pool.free.push_back(slot);
  --pool.waiting;
}

bool Due(const Routine& routine) {
  switch (routine.wait.kind) {
    case Wait::Kind::Seconds: return Time::Now() + kTimeSlack >= routine.due;
    case Wait::Kind::RealSeconds: return Time::RealNow() + kTimeSlack >= routine.due;
    case Wait::Kind::Frames: return Time::FrameCount() >= routine.mark;
    case Wait::Kind::Until: return routine.wait.condition();
    case Wait::Kind::EndOfFrame: return Time::FrameCount() >= routine.mark;
    case Wait::Kind::FixedStep: return Time::FixedStepCount() >= routine.mark;
  }
  return false;
}

void Call(const Object* owner, const std::function<void()>& action) {
  ComponentHooks::Guard(dynamic_cast<const Component*>(owner), "routine", action);
}

// Runs the due routines of one list. Routines started meanwhile wait for the next run.
// (Slots are looked up afresh after every call out: an action or a condition may start routines and so
// move the pool.)
void Run(std::vector<Entry>& list) {
  Pool& pool = GetPool();
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    const Entry entry = list[i];
    if (!pool.Waiting(entry)) continue;
    if (pool.slots[entry.slot].bound && !Object::IsLive(pool.slots[entry.slot].owner)) {
      Finish(entry.slot);
      continue;
    }
    bool due = false;
    ComponentHooks::Guard(nullptr, "routine condition", [&] { due = Due(pool.slots[entry.slot]); });
    if (!due || !pool.Waiting(entry)) continue;
    std::function<void()> action = std::move(pool.slots[entry.slot].action);
    const ObjectId owner = pool.slots[entry.slot].owner;
    Finish(entry.slot);
    Call(Object::Resolve(owner), action);
  }
  // Keep only what still waits; the slots of finished ones are free already.
  std::erase_if(list, [&](Entry entry) { return !pool.Waiting(entry); });
}

}  // namespace

bool RoutineHandle::Running() const {
  const Pool& pool = GetPool();
  return _slot != 0 && _slot < pool.slots.size() && pool.slots[_slot].generation == _generation &&
         pool.slots[_slot].waiting;
}

void RoutineHandle::Stop() {
  if (Running()) Finish(_slot);
  *this = RoutineHandle();
}

RoutineHandle Routines::Start(Wait wait, std::function<void()> action) {
  return StartRoutine(nullptr, std::move(wait), std::move(action));
}

RoutineHandle Routines::Start(const Object& owner, Wait wait, std::function<void()> action) {
  return StartRoutine(&owner, std::move(wait), std::move(action));
}

RoutineHandle Routines::StartRoutine(const Object* owner, Wait wait, std::function<void()> action) {
  if (!action) return {};
  if (wait.Immediate()) {
    Call(owner, action);
    return {};
  }
  Pool& pool = GetPool();
  uint32_t slot;
  if (!pool.free.empty()) {
    slot = pool.free.back();
    pool.free.pop_back();
  } else {
    slot = static_cast<uint32_t>(pool.slots.size());
    pool.slots.emplace_back();
  }
  Routine& routine = pool.slots[slot];
  routine.action = std::move(action);
  routine.owner = owner ? owner->Id() : ObjectId{};
  routine.bound = owner != nullptr;
  routine.waiting = true;
  ++pool.waiting;
  switch (wait.kind) {
    case Wait::Kind::Seconds: routine.due = Time::Now() + wait.seconds; break;
    case Wait::Kind::RealSeconds: routine.due = Time::RealNow() + wait.seconds; break;
    case Wait::Kind::Frames: routine.mark = Time::FrameCount() + wait.frames; break;
    case Wait::Kind::EndOfFrame: routine.mark = Time::FrameCount(); break;
    case Wait::Kind::FixedStep: routine.mark = Time::FixedStepCount() + 1; break;
    case Wait::Kind::Until: break;
  }
  routine.wait = std::move(wait);
  const Wait::Kind kind = routine.wait.kind;
  (kind == Wait::Kind::FixedStep    ? pool.fixed
   : kind == Wait::Kind::EndOfFrame ? pool.endOfFrame
                                    : pool.frame)
      .push_back({slot, routine.generation});
  return {slot, routine.generation};
}

size_t Routines::Count() { return GetPool().waiting; }

void Routines::Clear() {
  Pool& pool = GetPool();
  for (auto* list : {&pool.frame, &pool.fixed, &pool.endOfFrame}) {
    for (Entry entry : *list)
      if (pool.Waiting(entry)) Finish(entry.slot);
    list->clear();
  }
}

void Routines::RunFrame() { Run(GetPool().frame); }
void Routines::RunFixedStep() { Run(GetPool().fixed); }
void Routines::RunEndOfFrame() { Run(GetPool().endOfFrame); }

}  // namespace korvath
