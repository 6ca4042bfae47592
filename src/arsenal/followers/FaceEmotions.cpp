/*
 * Runs a timer that renews itself and swaps a companion's default face with a random other one.
 * SwitchFace shows a face and then books its own next call under _faceSwitch. The owner's death
 * stops that handle and leaves only the sad face; a revival calls SwitchFace again, which starts
 * the chain anew.
 */
#include "arsenal/followers/FaceEmotions.h"

#include "arsenal/followers/Follower.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Random.h"
#include "round/CharacterController.h"

namespace korvath {

KORVATH_COMPONENT(FaceEmotions);

namespace {
constexpr float kShortestFace = 1, kLongestFace = 3;
}

void FaceEmotions::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_customEmotions", _customEmotions);
  fields("_sadness", _sadness);
  fields("_default", _default);
}

void FaceEmotions::Awake() {
  _follower = GetComponent<Follower>();
  CharacterController::Died.Add(this, &FaceEmotions::CharacterControllerOnDied);
  CharacterController::Revived.Add(this, &FaceEmotions::CharacterControllerOnRevived);
  SwitchFace();
}

void FaceEmotions::OnDestroy() {
  CharacterController::Died.Remove(this, &FaceEmotions::CharacterControllerOnDied);
  CharacterController::Revived.Remove(this, &FaceEmotions::CharacterControllerOnRevived);
  CoroutinesHolder::Stop(_faceSwitch);
}

// The default face's active state is the only memory of whose turn it is: off brings it back, on
// picks another. With no custom faces an active default simply stays, and the timer still runs.
void FaceEmotions::SwitchFace() {
  if (_default && !_default->ActiveSelf()) {
    for (const Ref<GameObject>& face : _customEmotions)
      if (face) face->SetActive(false);
    _default->SetActive(true);
  } else if (!_customEmotions.empty()) {
    if (_default) _default->SetActive(false);
    // The pick is used as an index, so the range has to leave out its upper end: three faces give
    // 0, 1 or 2.
    const auto pick = static_cast<size_t>(Random::Range(0, static_cast<int>(_customEmotions.size())));
    if (_customEmotions[pick]) _customEmotions[pick]->SetActive(true);
  }
  // The callback tests this reference when it fires, so a component that is gone by then is not
  // called.
  Ref<FaceEmotions> self(this);
  CoroutinesHolder::AfterSeconds(_faceSwitch, Random::Range(kShortestFace, kLongestFace), [self] {
    if (self) self->SwitchFace();
  });
}

void FaceEmotions::CharacterControllerOnDied(CharacterController& hero) {
  // The event is shared by all heroes, so the death of one who is not this follower's owner
  // changes nothing.
  if (!_follower || _follower->Owner() != &hero) return;
  CoroutinesHolder::Stop(_faceSwitch);
  for (const Ref<GameObject>& face : _customEmotions)
    if (face) face->SetActive(false);
  if (_default) _default->SetActive(false);
  if (_sadness) _sadness->SetActive(true);
}

void FaceEmotions::CharacterControllerOnRevived(CharacterController&) {
  if (_sadness) _sadness->SetActive(false);
  // Death switched the default face off, so this call shows it first, if there is one, and starts
  // the timer again.
  SwitchFace();
}

}  // namespace korvath
