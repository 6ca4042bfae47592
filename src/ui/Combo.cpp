/*
 * Counts monster deaths in the shared Points value and drives the combo label. From the second
 * kill on, each death schedules EndCombo through _comboTimer, which hides the label and sets the
 * count to 0. Listening lasts from Start until OnDestroy, which also stops the timer.
 */
#include "ui/Combo.h"

#include "core/CoroutinesHolder.h"
#include "core/texts/TextLocalizator.h"
#include "enemies/DeathType.h"
#include "enemies/Monster.h"
#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(Combo);

void Combo::Describe(Fields& fields) {
  fields("_label", _label);
  fields("_animator", _animator).Optional();
  fields("_displayTime", _displayTime).Above(0);
}

void Combo::Start() { Monster::Died.Add(this, &Combo::MonsterOnDied); }

void Combo::OnDestroy() {
  Monster::Died.Remove(this, &Combo::MonsterOnDied);
  CoroutinesHolder::Stop(_comboTimer);
}

void Combo::MonsterOnDied(Monster& /*monster*/, GameObject* /*source*/, DeathType /*type*/) {
  Observable<int>& points = Points();
  points.SetValue(points.Value() + 1);
  // A single kill only counts; the label waits for the second.
  if (points.Value() < 2) return;
  // The callback is run by CoroutinesHolder, outside this component, so it checks through the Ref
  // that the combo still exists.
  Ref<Combo> self(this);
  CoroutinesHolder::AfterSeconds(_comboTimer, _displayTime, [self] {
    if (self) self->EndCombo();
  });
  // This test follows the timer start, so the count still falls back to 0 when no label is set.
  if (!_label) return;
  _label->GetGameObject().SetActive(true);
  _label->SetParams({points.Value()});
  if (_animator) _animator->Play("Flash", true);
}

void Combo::EndCombo() {
  if (_label) _label->GetGameObject().SetActive(false);
  Points().SetValue(0);
}

}  // namespace korvath
