#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

namespace korvath {

class CharacterController;

/// What a careful player sees of the play field around the hero, read from the physics world: what stands in
/// the way of a dash at his present height and whether the spot a dash would bring him to is safe ground.
class RoundProbe {
 public:
  /// `Breakable` stands in the way until enough dashes break it (a boulder).
  enum class Thing { Nothing, Solid, Monster, Deadly, Breakable };

  struct Ahead {
    Thing thing = Thing::Nothing;
    float distance = 0;  // from the hero's front
  };

  /// The nearest thing at the hero's body height within `reach` ahead of his front.
  static Ahead InTheWay(const CharacterController& hero, float reach);
  /// Whether the ground under `x`, looked at from `fromY` down, holds the hero (ground or a monster's head),
  /// rather than a hazard, the abyss or nothing at all.
  static bool SafeLanding(float x, float fromY);
  /// Whether anything deadly, a pit or a monster lies within `reach` ahead: then a careful player dashes only
  /// near the top of his hop.
  static bool DangerAhead(const CharacterController& hero, float reach);
  /// Whether something deadly is falling onto the strip from `fromX` to `toX` above `y` (a lava drop).
  static bool FallingOnto(float fromX, float toX, float y);
  /// How high above the hero's feet the top of the nearest closed chest within `reach` ahead of his front
  /// stands (negative when it is lower), or nothing when there is none: a dash below that top opens it.
  static std::optional<float> ChestAhead(const CharacterController& hero, float reach);
  /// Whether a careful player dashes now: the way is clear and the dash ends over safe ground; with danger
  /// ahead, only near the top of the hop. A boulder in the way is dashed at until it breaks.
  static bool WantsDash(const CharacterController& hero);
  /// The same player sliding downhill: he lets the slope carry him and dashes only into ice or an orc close ahead, or
  /// to get going where the snow is level.
  static bool WantsSlidingDash(const CharacterController& hero);
  /// Whether a live orc would kill the hero within the next half second, played forward from how things move
  /// now: if he dashes now (`dash`), or if he goes on as he is. One that comes down on him kills him, as does
  /// running into the club or the spiked helmet of one; a dash that strikes any other is stopped by it unless
  /// one blow kills it, and landing on a head is safe but on a biter's jaws.
  static bool KilledByOrc(const CharacterController& hero, bool dash);
  /// Whether a moving deadly thing (a falling drop, a thrown blade) is within `reach` ahead, from his feet to
  /// well above his head: a dash now may run into it on its way down.
  static bool DeadlyMovingAhead(const CharacterController& hero, float reach);
  /// Whether a dash now is his way past the nearest press within reach: out from under one, whatever it does,
  /// or through under one that will hang a moment longer (long enough for a second dash when the first would
  /// end under it); empty without a press there, or where one rests on its sole.
  static std::optional<bool> DashPastPress(const CharacterController& hero, float reach);
  /// Where a player taps when a hint or a window covers the play field: the hint's button, else the window's
  /// close button; nothing when neither is there.
  static std::optional<glm::vec2> WayBackToThePlayField();
  /// Plays as `autoplay`'s careful player, frame by frame, until `done` holds, the hero dies or the round ends
  /// (true: the caller tells which); false and why when no round starts within 20 s or no point comes for 90 s.
  static bool Play(const std::function<bool()>& done, std::string& failure);
  /// A screen point (pixels) that no control covers, where a touch reaches the play field.
  static std::optional<glm::vec2> FreePoint();

  /// The scene's active components of type T, found once between two frames: a reading asks for them many
  /// times, and each walk over the scene costs more than the frame. Found again once a frame has run or an
  /// object has come or gone.
  template <class T>
  static const std::vector<T*>& Found() {
    static std::pair<int64_t, size_t> seenAt{-1, 0};
    static std::vector<T*> found;
    if (const std::pair at(Time::FrameCount(), Scene::ObjectCount()); at != seenAt) {
      seenAt = at;
      found = GameObject::FindObjectsOfType<T>();
    }
    return found;
  }
};

}  // namespace korvath
