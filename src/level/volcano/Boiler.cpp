/*
 * Counts time in Update up to `_nextDropTimeout`, then Drop releases a drop and chooses the next
 * wait. The slots are used as a ring, so a drop is sent back to its start when its slot comes
 * round again.
 */
#include "level/volcano/Boiler.h"

#include "level/volcano/LavaDrop.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace korvath {

KORVATH_COMPONENT(Boiler);

void Boiler::Describe(Fields& fields) {
  fields("_lavaDropPref", _lavaDropPref);
  fields("_dropsToWindow", _dropsToWindow).AtLeast(0);
  fields("_dropDelay", _dropDelay).Above(0);
  fields("_windowTimeout", _windowTimeout).Above(0);
}

void Boiler::Start() { _nextDropTimeout = _dropDelay; }

void Boiler::Update() {
  if (_dropTimer < _nextDropTimeout) {
    _dropTimer += Time::DeltaTime();
    return;
  }
  Drop();
}

void Boiler::Drop() {
  Ref<LavaDrop>& slot = _lavaDrops[static_cast<size_t>(_dropNum)];
  if (LavaDrop* drop = slot.Get()) {
    drop->ReturnToStart();
    drop->GetGameObject().SetActive(true);
  } else if (_lavaDropPref) {
    const glm::vec3 at = GetTransform().Position() + glm::vec3(0, 0, -0.1f);
    slot = &Instantiate(*_lavaDropPref, at, &GetTransform());
  }
  _dropNum = (_dropNum + 1) % DropSlots;
  _dropTimer = 0;
  // With `_dropsToWindow` at 2, the first two drops raise the counter and wait `_dropDelay`; the
  // third finds it at 2, waits `_windowTimeout` and resets it.
  if (_dropCounter < _dropsToWindow) {
    ++_dropCounter;
    _nextDropTimeout = _dropDelay;
  } else {
    _nextDropTimeout = _windowTimeout;
    _dropCounter = 0;
  }
}

}  // namespace korvath
