/*
 * Lifts controls over the tutorial's blocker by moving them under the overlay's content, and
 * returns them to their windows afterwards. Two maps keyed by object identity hold the state: one
 * remembers the parent, sibling index and layout a control had, the other pairs it with an
 * invisible phantom that keeps its slot. Lift makes the phantom before it moves the control, and
 * PutBack returns the control before it drops the phantom. In between, LateUpdate lays each lifted
 * control over its phantom, and it disables the component once there is nothing left to follow or
 * watch.
 */
#include "platform/animation/Animator.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/RectTransform.h"
#include "platform/scene/GameObject.h"
#include "progression/tutorial/TutorialController.h"
#include "ui/DisplayableComponent.h"

namespace korvath {

namespace {
// Packs the generation into the high 32 bits and the index into the low ones: generation 2 with
// index 5 gives 0x200000005. An index reused under a new generation therefore gets a new key. The
// cast comes first so that the shift is done in 64 bits.
uint64_t Key(const Object& object) {
  const ObjectId id = object.Id();
  return (static_cast<uint64_t>(id.generation) << 32) | id.index;
}

// Canvases lay out before they draw or take a touch; what is read here must be where the player sees it now.
void LayOut(const RectTransform& rect) {
  if (Canvas* canvas = rect.RootCanvas()) canvas->Layout();
}

// Puts a rectangle of the overlay's content at a place and size given in canvas units.
void PlaceOver(RectTransform& target, const RectTransform& content, glm::vec2 center, glm::vec2 size) {
  // With both anchors on one point the size delta is the size itself, whatever the size of the
  // parent.
  target.SetAnchorMin({0.5f, 0.5f});
  target.SetAnchorMax({0.5f, 0.5f});
  target.SetSizeDelta(size);
  // The anchored position locates the pivot, not the middle, hence the last term. With the content
  // centred on (0, 0), a centre of (100, 50), a size of (80, 40) and a pivot of (0, 0.5), the
  // pivot lands at (60, 50), half a width left of the centre.
  target.SetAnchoredPosition(center - content.CanvasRect().Center() + (target.Pivot() - glm::vec2(0.5f)) * size);
}
}  // namespace

void TutorialController::ShowBlocker() {
  _blocker->Show();
  // The shop steps set and clear this same flag for their own blocker, so it tells that one of the
  // two is up, not which.
  _isBlockerShown = true;
}

void TutorialController::HideBlocker() {
  _blocker->Hide(true);
  _isBlockerShown = false;
}

void TutorialController::PlayBlocker(std::string_view state, bool restart) {
  // A state requested while the animator's object is inactive is dropped, not kept for later, so
  // the blocker has to be up first.
  if (Animator* animator = _blocker->Animator(); animator && animator->GetGameObject().ActiveInHierarchy())
    animator->Play(state, restart);
}

void TutorialController::SetBlockerSpeed(float speed) {
  if (Animator* animator = _blocker->Animator()) animator->SetSpeed(speed);
}

void TutorialController::HighlightObject(Transform& target) {
  const uint64_t key = Key(target);
  auto* rect = target.GetGameObject().GetComponent<RectTransform>();
  // Recorded once per object: a second call on a lifted control would otherwise save the overlay
  // as its home. RemoveObjectHighlight leaves the entry in place, so later lifts return to the
  // first recorded parent and index.
  if (!_previousParentInfos.contains(key)) {
    PreviousParentInfo info;
    info.ParentTransform = Ref<Transform>(target.Parent());
    info.SiblingIndex = target.SiblingIndex();
    if (rect) {
      info.AnchorMin = rect->AnchorMin();
      info.AnchorMax = rect->AnchorMax();
      info.Pivot = rect->Pivot();
      info.AnchoredPosition = rect->AnchoredPosition();
      info.SizeDelta = rect->SizeDelta();
    }
    _previousParentInfos.emplace(key, info);
  }
  if (target.Parent() == &_content->GetTransform()) return;
  if (!rect) {
    target.SetParent(&_content->GetTransform(), true);
    return;
  }
  // Place and size are measured under the old parent. After SetParent the anchors would resolve
  // against the overlay's content and give a different rectangle.
  LayOut(*rect);
  LayOut(*_content);
  const Rect place = rect->CanvasRect();
  const glm::vec2 size = rect->Size();
  target.SetParent(&_content->GetTransform(), false);
  PlaceOver(*rect, *_content, place.Center(), size);
}

void TutorialController::RemoveObjectHighlight(Transform& target) {
  auto found = _previousParentInfos.find(Key(target));
  // A control that was never lifted, or is already back, is left alone, so calling this twice does
  // nothing the second time.
  if (found == _previousParentInfos.end() || target.Parent() != &_content->GetTransform()) return;
  const PreviousParentInfo& info = found->second;
  Transform* parent = info.ParentTransform.Get();
  if (!parent) return;
  target.SetParent(parent, false);
  target.SetSiblingIndex(info.SiblingIndex);
  if (auto* rect = target.GetGameObject().GetComponent<RectTransform>()) {
    rect->SetAnchorMin(info.AnchorMin);
    rect->SetAnchorMax(info.AnchorMax);
    rect->SetPivot(info.Pivot);
    rect->SetSizeDelta(info.SizeDelta);
    rect->SetAnchoredPosition(info.AnchoredPosition);
  }
}

bool TutorialController::IsFaked(const GameObject& target) const { return _phantomButtons.contains(Key(target)); }

void TutorialController::FakeObjectPosition(GameObject& target) {
  if (IsFaked(target)) return;
  Transform* parent = target.GetTransform().Parent();
  const int index = target.GetTransform().SiblingIndex();
  // The phantom is a copy placed at the target's own index, which pushes the target one place on.
  // It must be made while the target is still in its window, because it takes the target's current
  // parent.
  GameObject& phantom = Instantiate(target, std::nullopt, parent, false);
  phantom.GetTransform().SetSiblingIndex(index);
  // Seen by no one and hit by nothing, it only keeps the slot; it stays active so that its slot is laid out even
  // while the target waits to be shown.
  CanvasGroup* group = phantom.GetComponent<CanvasGroup>();
  if (!group) group = &phantom.AddComponent<CanvasGroup>();
  group->SetAlpha(0);
  group->SetBlocksRaycasts(false);
  group->SetInteractable(false);
  phantom.SetActive(true);
  _phantomButtons.emplace(Key(target), std::make_pair(Ref<GameObject>(&target), Ref<GameObject>(&phantom)));
  // LateUpdate may have switched the component off when it had nothing to do; a new phantom needs
  // it running again.
  SetEnabled(true);
}

void TutorialController::StopFakingPosition(GameObject& target) {
  auto found = _phantomButtons.find(Key(target));
  if (found == _phantomButtons.end()) return;
  GameObject* phantom = found->second.second.Get();
  auto* targetRect = target.GetComponent<RectTransform>();
  auto* phantomRect = phantom ? phantom->GetComponent<RectTransform>() : nullptr;
  // The window may have been laid out anew since the lift, so the phantom's present layout
  // replaces the older values that RemoveObjectHighlight restored.
  if (targetRect && phantomRect) {
    targetRect->SetSizeDelta(phantomRect->SizeDelta());
    targetRect->SetAnchorMin(phantomRect->AnchorMin());
    targetRect->SetAnchorMax(phantomRect->AnchorMax());
    targetRect->SetPivot(phantomRect->Pivot());
    targetRect->SetAnchoredPosition(phantomRect->AnchoredPosition());
  }
  if (phantom) Destroy(*phantom);
  _phantomButtons.erase(found);
}

// After every frame, each lifted control sits on its phantom, wherever the layout or a scroll has moved it.
void TutorialController::LateUpdate() {
  // Both watches run before the loop: closing the shop puts its button back, which erases an entry
  // from the map walked below.
  WatchShopClosing();
  WatchOrientation();
  if (_phantomButtons.empty()) {
    // Even without phantoms the component keeps running while a watch still needs it.
    if (!_isShopCloseLifted && !_downhillOrientationButton) SetEnabled(false);
    return;
  }
  for (auto& [key, pair] : _phantomButtons) {
    GameObject* target = pair.first.Get();
    GameObject* phantom = pair.second.Get();
    if (!target || !phantom) continue;
    auto* targetRect = target->GetComponent<RectTransform>();
    auto* phantomRect = phantom->GetComponent<RectTransform>();
    // Without a rectangle on both sides there is no canvas place to compute, so the position is
    // copied directly.
    if (!targetRect || !phantomRect) {
      target->GetTransform().SetPosition(phantom->GetTransform().Position());
      continue;
    }
    // A target that has a phantom but is not under the overlay keeps its own layout; the position
    // computed below holds for children of the content only.
    if (target->GetTransform().Parent() != &_content->GetTransform()) continue;
    LayOut(*phantomRect);
    LayOut(*_content);
    PlaceOver(*targetRect, *_content, phantomRect->CanvasRect().Center(), phantomRect->Size());
  }
}

void TutorialController::HighlightButton(Button& button) { HighlightObject(button.GetTransform()); }

// A window stages its controls: one that is not shown yet gets its place from its phantom once it comes.
void TutorialController::Lift(Button& button) { Lift(button.GetGameObject()); }
void TutorialController::PutBack(Button& button) { PutBack(button.GetGameObject()); }

// The order settles the sibling index. A control at index 2 is pushed to 3 by its phantom, and 3
// is what gets recorded; put back at 3, it slides to 2 again when the phantom goes.
void TutorialController::Lift(GameObject& target) {
  FakeObjectPosition(target);
  HighlightObject(target.GetTransform());
}

void TutorialController::PutBack(GameObject& target) {
  RemoveObjectHighlight(target.GetTransform());
  StopFakingPosition(target);
}

}  // namespace korvath
