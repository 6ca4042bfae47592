/*
 * Keeps a boolean in an observable whose changes drive the animator, whoever makes them. A click
 * goes through SwitchState, which subclasses may override; setting the state directly skips the
 * click sound.
 */
#include "ui/ToggleComponent.h"

#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "ui/UiAudioManager.h"

namespace korvath {

KORVATH_COMPONENT(ToggleComponent);

void ToggleComponent::Describe(Fields& fields) {
  DisplayableComponent::Describe(fields);
  fields("_isOn", _isOn);
}

Observable<ToggleComponent, bool>& ToggleComponent::State() {
  // Built on first use, so others can read or listen before Awake. From then on the observable
  // holds the state and _isOn keeps its loaded value.
  if (!_state) _state = std::make_unique<Observable<ToggleComponent, bool>>(*this, _isOn);
  return *_state;
}

void ToggleComponent::Awake() {
  _animator = GetGameObject().GetComponent<korvath::Animator>();
  State().Changed.Add(this, &ToggleComponent::StateOnChanged);
}

void ToggleComponent::OnEnable() {
  // Catches up with a value set before Awake subscribed.
  if (_animator) _animator->SetBool("IsOn", State().Value());
}

void ToggleComponent::OnDestroy() { State().Changed.Remove(this, &ToggleComponent::StateOnChanged); }

void ToggleComponent::StateOnChanged(ToggleComponent& /*owner*/, bool flag) {
  if (_animator) _animator->SetBool("IsOn", flag);
}

void ToggleComponent::SwitchState() {
  State().SetValue(!State().Value());
  UiAudioManager::PlayButtonClick();
}

void ToggleComponent::OnPointerClick() {
  if (_isInteractive) SwitchState();
}

}  // namespace korvath
