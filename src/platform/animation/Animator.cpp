/*
 * Runs a controller's states and writes the current clip's values to the object and the parts
 * below it. Restart fills the parameter values and enters the default state, Enter finds the parts
 * that the clip's tracks move and keeps them as bindings, and Advance adds time, takes at most one
 * transition and has Apply sample the tracks. The parameter setters only change _values, so their
 * effect shows at the next Advance, while Play enters its state at once. A _state of -1 means that
 * nothing runs.
 */
#include "platform/animation/Animator.h"

#include <cmath>

#include "platform/animation/AnimationSystem.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/Graphic.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/support/Log.h"

namespace korvath {
namespace {

KORVATH_COMPONENT(Animator);

const std::string kNoState;

}  // namespace

// Registered from construction to destruction, not only while enabled;
// AnimationSystem::AfterUpdate passes over the inactive ones.
Animator::Animator() { AnimationSystem::Get().Animators().Add(*this, _registryIndex); }

Animator::~Animator() { AnimationSystem::Get().Animators().Remove(_registryIndex); }

void Animator::SetController(AnimatorController* controller) {
  _controller = controller;
  // An inactive animator only takes the new controller here; OnEnable restarts it later.
  if (IsActiveAndEnabled()) Restart();
}

void Animator::OnEnable() { Restart(); }

void Animator::Restart() {
  _values.clear();
  _state = -1;
  const AnimatorController* controller = _controller.Get();
  if (!controller) return;
  // Kept in the order of Parameters(), so an index from ParameterIndex, or one stored in a
  // condition, also finds the value here.
  for (const auto& parameter : controller->Parameters()) _values.push_back(parameter.defaultValue);
  Enter(controller->DefaultState());
}

void Animator::Enter(int state) {
  _state = state;
  _stateTime = 0;
  _bindings.clear();
  if (const AnimationClip* clip = Clip()) {
    // Parts and their components are looked up once per entry, not every frame. A part or
    // component added later is therefore not animated until a state is entered again. Each binding
    // points at a track inside the clip, so the clip's track list must not change while bindings
    // to it exist.
    for (const AnimationClip::Track& track : clip->Tracks()) {
      Transform* target = track.path.empty() ? &GetTransform() : GetTransform().Find(track.path);
      if (!target) {
        Log::Error("{}: clip '{}' animates '{}', which is not there", GetTransform().Path(), clip->Name(), track.path);
        // Only this track is dropped; the clip's other tracks still play.
        continue;
      }
      GameObject& part = target->GetGameObject();
      _bindings.push_back({&track, target, part.GetComponent<SpriteRenderer>(), part.GetComponent<Graphic>(),
                           part.GetComponent<CanvasImage>(), part.GetComponent<CanvasGroup>()});
    }
  }
  // Shows the first pose at once. Advance returns right after Enter, so without this the old pose
  // would stay for another frame.
  Apply();
}

// Null without a controller, before a state is entered, and for a state that has no clip. Apply
// then leaves the parts as they are.
const AnimationClip* Animator::Clip() const {
  const AnimatorController* controller = _controller.Get();
  if (!controller || _state < 0) return nullptr;
  return controller->States()[static_cast<size_t>(_state)].clip.Get();
}

void Animator::Advance(float seconds) {
  const AnimatorController* controller = _controller.Get();
  if (!controller || _state < 0) return;
  // Time is added before the transitions are tried, so a clip that ends in this frame can leave in
  // this frame. With a 1 s clip at 0.95 s and a step of 0.1 s, the time becomes 1.05 and an End
  // condition holds; the next state starts at 0, not at 0.05.
  _stateTime += seconds * _speed * controller->States()[static_cast<size_t>(_state)].speed;
  // One transition a frame at most, so two states whose ends lead to each other cannot spin.
  for (const auto& transition : controller->Transitions()) {
    if (transition.from >= 0 && transition.from != _state) continue;
    if (transition.from < 0 && transition.to == _state) {
      bool triggered = std::any_of(transition.conditions.begin(), transition.conditions.end(), [](const auto& c) {
        return c.kind == AnimatorController::Condition::Kind::Trigger;
      });
      if (!triggered) continue;  // a standing condition from any state would re-enter it every frame
    }
    if (!Holds(transition)) continue;
    // Only the triggers of the transition taken are used up. Others stay set until a transition
    // uses them, ResetTrigger clears them or Restart refills the values.
    for (const auto& condition : transition.conditions)
      if (condition.kind == AnimatorController::Condition::Kind::Trigger)
        _values[static_cast<size_t>(condition.parameter)] = 0;
    Enter(transition.to);
    return;
  }
  Apply();
}

// True when every condition holds; the first that does not ends the test.
bool Animator::Holds(const AnimatorController::Transition& transition) const {
  using Kind = AnimatorController::Condition::Kind;
  for (const auto& condition : transition.conditions) {
    // An End condition has no parameter and keeps index -1, so it must not reach into _values.
    int value = condition.parameter >= 0 ? _values[static_cast<size_t>(condition.parameter)] : 0;
    bool holds = false;
    switch (condition.kind) {
      case Kind::Trigger: holds = value != 0; break;
      case Kind::Bool: holds = value == condition.value; break;
      case Kind::IntEquals: holds = value == condition.value; break;
      case Kind::IntNotEquals: holds = value != condition.value; break;
      case Kind::IntGreater: holds = value > condition.value; break;
      case Kind::IntLess: holds = value < condition.value; break;
      // A state without a clip counts as ended, so it can leave at the first Advance after its
      // entry. A looping clip meets this from the end of its first round on, as _stateTime is
      // never wrapped.
      case Kind::End: holds = NormalizedTime() >= 1; break;
    }
    if (!holds) return false;
  }
  return true;
}

void Animator::Apply() {
  const AnimationClip* clip = Clip();
  if (!clip) return;
  float length = clip->Length();
  float time = _stateTime;
  // Wrapping is done on a local copy: a looping 2 s clip at 5 s is sampled at 1 s while
  // NormalizedTime gives 2.5. The length test keeps fmod from dividing by zero. Other clips hold
  // their last pose, and a time below 0, from a negative speed, gives the first.
  if (clip->Looping() && length > 0)
    time = std::fmod(std::max(time, 0.0f), length);
  else
    time = std::clamp(time, 0.0f, length);
  using P = AnimationClip::Property;
  for (const Binding& binding : _bindings) {
    Transform* transform = binding.transform.Get();
    // Enter binds only parts it found, so an empty reference here means the part has gone since;
    // its track is skipped.
    if (!transform) continue;
    float v[4];
    // Sample fills v for the numeric properties; Sprite and Active read the returned key instead.
    const AnimationClip::Key& key = AnimationClip::Sample(*binding.track, time, v);
    switch (binding.track->property) {
      case P::Position: transform->SetLocalPosition({v[0], v[1], v[2]}); break;
      // The single-axis cases read the present vector first, so the other axes keep what a script
      // or another track gave them.
      case P::PositionX: {
        glm::vec3 p = transform->LocalPosition();
        p.x = v[0];
        transform->SetLocalPosition(p);
        break;
      }
      case P::PositionY: {
        glm::vec3 p = transform->LocalPosition();
        p.y = v[0];
        transform->SetLocalPosition(p);
        break;
      }
      case P::PositionZ: {
        glm::vec3 p = transform->LocalPosition();
        p.z = v[0];
        transform->SetLocalPosition(p);
        break;
      }
      case P::Rotation: transform->SetLocalRotation(v[0]); break;
      case P::Scale: transform->SetLocalScale({v[0], v[1]}); break;
      case P::ScaleX: transform->SetLocalScale({v[0], transform->LocalScale().y}); break;
      case P::ScaleY: transform->SetLocalScale({transform->LocalScale().x, v[0]}); break;
      case P::Color:
        if (SpriteRenderer* renderer = binding.renderer.Get())
          renderer->SetColor({v[0], v[1], v[2], v[3]});
        else if (Graphic* graphic = binding.graphic.Get())
          graphic->SetColor({v[0], v[1], v[2], v[3]});
        break;
      // The colour's other channels are kept. Tracks are applied in the clip's order, so when a
      // Color and an Alpha track set the same renderer, the later one decides its alpha.
      case P::Alpha:
        if (CanvasGroup* group = binding.group.Get())
          group->SetAlpha(v[0]);
        else if (SpriteRenderer* renderer = binding.renderer.Get())
          renderer->SetColor(renderer->GetColor().WithAlpha(v[0]));
        else if (Graphic* graphic = binding.graphic.Get())
          graphic->SetColor(graphic->GetColor().WithAlpha(v[0]));
        break;
      case P::Sprite:
        if (SpriteRenderer* renderer = binding.renderer.Get())
          renderer->SetSprite(key.sprite.Get());
        else if (CanvasImage* image = binding.image.Get())
          image->SetSprite(key.sprite.Get());
        break;
      case P::Active: {
        bool active = key.value[0] != 0;
        // Apply runs every frame, so SetActive is called only on a real change.
        if (transform->GetGameObject().ActiveSelf() != active) transform->GetGameObject().SetActive(active);
        break;
      }
    }
  }
}

void Animator::Play(std::string_view state, bool restart) {
  const AnimatorController* controller = _controller.Get();
  int index = controller ? controller->StateIndex(state) : -1;
  if (index < 0) {
    Log::Error("{}: unknown animator state '{}'", GetTransform().Path(), state);
    return;
  }
  // Lets a caller ask for the same state every frame without holding it at its first pose.
  if (index == _state && !restart) return;
  Enter(index);
}

int Animator::Parameter(std::string_view name, AnimatorController::ParameterType type) const {
  const AnimatorController* controller = _controller.Get();
  int index = controller ? controller->ParameterIndex(name) : -1;
  // The type must match too, so SetBool cannot write to a trigger. The size test covers an
  // animator that has not been through Restart with this controller and so has no value for the
  // index yet.
  if (index < 0 || controller->Parameters()[static_cast<size_t>(index)].type != type ||
      static_cast<size_t>(index) >= _values.size()) {
    Log::Error("{}: the animator has no such parameter '{}'", GetTransform().Path(), name);
    return -1;
  }
  return index;
}

void Animator::SetTrigger(std::string_view name) {
  if (int i = Parameter(name, AnimatorController::ParameterType::Trigger); i >= 0) _values[static_cast<size_t>(i)] = 1;
}
void Animator::ResetTrigger(std::string_view name) {
  if (int i = Parameter(name, AnimatorController::ParameterType::Trigger); i >= 0) _values[static_cast<size_t>(i)] = 0;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (int i = Parameter(name, AnimatorController::ParameterType::Bool); i >= 0)
    _values[static_cast<size_t>(i)] = value ? 1 : 0;
}
bool Animator::GetBool(std::string_view name) const {
  int i = Parameter(name, AnimatorController::ParameterType::Bool);
  return i >= 0 && _values[static_cast<size_t>(i)] != 0;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (int i = Parameter(name, AnimatorController::ParameterType::Int); i >= 0) _values[static_cast<size_t>(i)] = value;
}
int Animator::GetInteger(std::string_view name) const {
  int i = Parameter(name, AnimatorController::ParameterType::Int);
  return i >= 0 ? _values[static_cast<size_t>(i)] : 0;
}

// Returns a reference, so the case without a state needs a string that outlives the call,
// kNoState.
const std::string& Animator::CurrentStateName() const {
  const AnimatorController* controller = _controller.Get();
  if (!controller || _state < 0) return kNoState;
  return controller->States()[static_cast<size_t>(_state)].name;
}

float Animator::NormalizedTime() const {
  const AnimationClip* clip = Clip();
  // Having no length to divide by counts as played to the end.
  if (!clip || clip->Length() <= 0) return 1;
  return _stateTime / clip->Length();
}

float Animator::CurrentStateLength() const {
  const AnimationClip* clip = Clip();
  const AnimatorController* controller = _controller.Get();
  if (!clip || !controller) return 0;
  // The sign is dropped, since playing backwards takes as long. A 3 s clip at speed 1.5 in a state
  // of speed 2 has rate 3 and takes 1 s; at rate 0 it never ends, hence infinity.
  float rate = std::abs(_speed * controller->States()[static_cast<size_t>(_state)].speed);
  return rate > 0 ? clip->Length() / rate : std::numeric_limits<float>::infinity();
}

void Animator::Describe(Fields& fields) {
  fields("controller", _controller);
  fields("speed", _speed);
  fields("unscaledTime", _unscaledTime);
  // So a click bound in content can move an animator on, as a script would.
  fields.Message("SetTrigger", &Animator::SetTriggerByMessage);
}

// A name that is not a trigger ends in the error line from Parameter.
void Animator::SetTriggerByMessage(const std::string& name) { SetTrigger(name); }

}  // namespace korvath
