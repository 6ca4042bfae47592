/*
 * Translates the three states of an energy cell into animator states of the same names, through an
 * Animator looked up on waking; a cell without one ignores the calls.
 */
#include "round/EnergyIcon.h"

#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(EnergyIcon);

void EnergyIcon::Describe(Fields&) {}

void EnergyIcon::Awake() { _animator = GetComponent<Animator>(); }

void EnergyIcon::Play(const char* state) {
  if (_animator) _animator->Play(state);
}

void EnergyIcon::Charged() { Play("Charged"); }
void EnergyIcon::Wasted() { Play("Wasted"); }
void EnergyIcon::Unavailable() { Play("Unavailable"); }

}  // namespace korvath
