/*
 * Runs a timed bar through class-wide state, so callers need no instance: Activation shows the bar
 * object, plays its fill animation and arms the countdown that Update runs down. Start must have
 * published the bar object first; until then only the flag and the timer change.
 */
#include "ui/TeleportActivationBar.h"

#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace korvath {

KORVATH_COMPONENT(TeleportActivationBar);

namespace {
constexpr float kShowTime = 2;
}

void TeleportActivationBar::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_bar", _bar);
}

void TeleportActivationBar::Start() { _barStatic = _bar; }

void TeleportActivationBar::Activation() {
  if (GameObject* bar = _barStatic.Get()) {
    bar->SetActive(true);
    if (auto* animator = bar->GetComponent<Animator>()) animator->Play("Fill", true);
  }
  _isActive = true;
  // A repeated Activation puts the countdown back to 2 s rather than adding to it.
  _hideTimer = kShowTime;
}

void TeleportActivationBar::Deactivation() {
  _isActive = false;
  if (GameObject* bar = _barStatic.Get()) bar->SetActive(false);
}

void TeleportActivationBar::Update() {
  if (!_isActive) return;
  _hideTimer -= Time::DeltaTime();
  if (_hideTimer <= 0) Deactivation();
}

}  // namespace korvath
