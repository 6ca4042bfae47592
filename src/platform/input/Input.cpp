/*
 * Turns a queue of posted events into the touch and key state that game code reads during one
 * frame. `Post` only queues; `BeginFrame` clears what lasted one frame, then applies events in
 * order until the queue is empty or the next one would change the touch's phase twice. Events
 * meant for a service's view leave the queue here too, without reaching the game's state. The
 * getters only read, so their answers hold from one `BeginFrame` to the next.
 */
#include "platform/input/Input.h"

#include <array>
#include <deque>

#include "platform/input/Device.h"
#include "platform/input/Screen.h"
#include "platform/plugins/ServiceScreen.h"

namespace korvath {

namespace {

// One slot for each value of `Key`, whose number is the index: a new key needs a larger count
// here.
constexpr size_t kKeys = 4;
using Kind = InputEvent::Kind;

// Touch 0 and what holds it down.
struct TouchState {
  bool active = false;
  TouchPhase phase = TouchPhase::Began;
  bool changed = false;  // an event set the phase this frame
  glm::vec2 position{0, 0}, previous{0, 0};
  bool mouseHeld = false, spaceHeld = false;
  long long finger = -1;  // the finger that counts, or -1
  glm::vec2 pointer{0, 0};

  bool AnyHeld() const { return mouseHeld || spaceHeld || finger >= 0; }

  void Press(glm::vec2 at) {
    // A touch already held by something else goes on as it is: Space pressed during a mouse drag
    // neither restarts nor moves it.
    if (active && phase != TouchPhase::Ended) return;
    active = true;
    phase = TouchPhase::Began;
    changed = true;
    position = previous = at;
  }
  void ReleaseIfFree() {
    if (!active || phase == TouchPhase::Ended || AnyHeld()) return;
    phase = TouchPhase::Ended;
    changed = true;
  }
  void LetGoOfAll() {
    mouseHeld = spaceHeld = false;
    finger = -1;
    ReleaseIfFree();
  }

  void Apply(const InputEvent& event) {
    bool isFinger = event.finger >= 0;
    switch (event.kind) {
      case Kind::PointerDown:
        // Its moves and release are dropped as well, since their id differs from `finger`; it
        // counts only after going down again.
        if (isFinger && finger >= 0) return;  // a second finger is not looked at
        if (isFinger)
          finger = event.finger;
        else
          mouseHeld = true;
        pointer = event.position;
        Press(event.position);
        break;
      case Kind::PointerMove:
        if (isFinger && event.finger != finger) return;
        pointer = event.position;
        // The mouse drags the touch if its button or Space holds it, but not while a finger does;
        // `pointer` follows it regardless.
        if (active && phase != TouchPhase::Ended && (isFinger || mouseHeld || (spaceHeld && finger < 0))) {
          position = event.position;
          // Began stays Began, and `changed` is left alone, so a release after a move can still be
          // applied in the same frame.
          if (phase == TouchPhase::Stationary) phase = TouchPhase::Moved;
        }
        break;
      case Kind::PointerUp:
        if (isFinger && event.finger != finger) return;
        if (isFinger)
          finger = -1;
        else
          mouseHeld = false;
        pointer = event.position;
        ReleaseIfFree();
        break;
      case Kind::KeyDown:
        if (event.key != Key::Space) return;
        spaceHeld = true;
        Press(pointer);
        break;
      case Kind::KeyUp:
        if (event.key != Key::Space) return;
        spaceHeld = false;
        ReleaseIfFree();
        break;
      case Kind::FocusLost:
      case Kind::Minimised: LetGoOfAll(); break;
      default: break;
    }
  }
};

struct State {
  std::deque<InputEvent> queue;
  TouchState touch;
  std::array<bool, kKeys> held{}, down{}, up{};
  bool serviceShown = false;           // a service's view covered the game last frame
  std::array<bool, kKeys> viewKeys{};  // went down while a view covered the game: their release is its too
};

State& S() {
  static State state;
  return state;
}

size_t KeyIndex(Key key) { return static_cast<size_t>(key); }

// Whether applying `event` now would give the touch a second phase this frame.
bool MustWait(const TouchState& touch, const InputEvent& event) {
  if (!touch.changed) return false;
  // The event is tried on a copy. After a press at (10, 10), a move to (12, 10) leaves Began and
  // may go ahead; a release would give Ended and has to wait.
  TouchState trial = touch;
  trial.Apply(event);
  return trial.phase != touch.phase || trial.active != touch.active;
}

void Apply(State& s, const InputEvent& event) {
  s.touch.Apply(event);
  switch (event.kind) {
    case Kind::KeyDown:
      s.held[KeyIndex(event.key)] = true;
      // `down` and `up` are set apart from `held`: Escape pressed and released within one frame
      // reads as down and up, but not held.
      s.down[KeyIndex(event.key)] = true;
      break;
    case Kind::KeyUp:
      s.held[KeyIndex(event.key)] = false;
      s.up[KeyIndex(event.key)] = true;
      break;
    case Kind::FocusLost:
      // Held keys are dropped without setting `up`, so `GetKeyUp` does not report them for losing
      // focus.
      s.held.fill(false);
      Device::SetFocused(false);
      break;
    case Kind::FocusGained: Device::SetFocused(true); break;
    case Kind::Resized: Screen::SetSize(event.size); break;
    case Kind::Minimised: Device::SetPaused(true); break;
    case Kind::Restored: Device::SetPaused(false); break;
    case Kind::QuitAsked: Device::QuitAsked.Invoke(); break;
    default: break;
  }
}

}  // namespace

void Input::Post(const InputEvent& event) { S().queue.push_back(event); }

void Input::BeginFrame() {
  State& s = S();
  TouchState& touch = s.touch;
  // Ended was visible for one whole frame; only now does the touch go, before a queued press can
  // begin another.
  if (touch.active && touch.phase == TouchPhase::Ended) touch.active = false;
  if (touch.active) touch.phase = TouchPhase::Stationary;
  // Taken before the events, so the delta adds up the frame's moves: from x 100 to 104 and then
  // 110 gives 10.
  touch.previous = touch.position;
  touch.changed = false;
  s.down.fill(false);
  s.up.fill(false);
  // A service's view that covers the game takes the touch and the keys, as another activity would.
  bool covered = ServiceScreen::IsShown();
  if (covered && !s.serviceShown) {
    touch.LetGoOfAll();
    s.held.fill(false);
  }
  s.serviceShown = covered;
  while (!s.queue.empty()) {
    const InputEvent& front = s.queue.front();
    // A key that went down in the view is released there even if the view has closed since, so the
    // game gets no release without a press.
    const bool keyOfView = front.kind == Kind::KeyUp && s.viewKeys[KeyIndex(front.key)];
    if (ServiceScreen::Diverts(front) || keyOfView) {
      // Copied, because `front` refers to an element that `pop_front` destroys.
      InputEvent event = front;
      s.queue.pop_front();
      if (event.kind == Kind::KeyDown) s.viewKeys[KeyIndex(event.key)] = true;
      if (event.kind == Kind::KeyUp) s.viewKeys[KeyIndex(event.key)] = false;
      ServiceScreen::ReceiveShown(event);  // may close the view: later events go to the game again
      continue;
    }
    // Everything behind the waiting event waits too, keys included, which keeps the order.
    if (MustWait(touch, s.queue.front())) break;
    InputEvent event = s.queue.front();
    s.queue.pop_front();
    Apply(s, event);  // may raise events whose handlers post more
  }
}

int Input::TouchCount() { return S().touch.active ? 1 : 0; }

Touch Input::GetTouch(int index) {
  const TouchState& t = S().touch;
  Touch touch;
  // Any other index gives a default touch, whose phase is Began: check `TouchCount` first.
  if (index != 0 || !t.active) return touch;
  touch.position = t.position;
  touch.deltaPosition = t.phase == TouchPhase::Began ? glm::vec2(0, 0) : t.position - t.previous;
  touch.phase = t.phase;
  return touch;
}

glm::vec2 Input::PointerPosition() { return S().touch.pointer; }

bool Input::GetKeyDown(Key key) { return S().down[KeyIndex(key)]; }
bool Input::GetKey(Key key) { return S().held[KeyIndex(key)]; }
bool Input::GetKeyUp(Key key) { return S().up[KeyIndex(key)]; }

void Input::Reset() { S() = State(); }

}  // namespace korvath
