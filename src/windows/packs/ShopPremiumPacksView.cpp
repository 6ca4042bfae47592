/*
 * Drives a two-page strip of pack cards from its update: it folds the height when no card is
 * active, lights the marker of the current page and counts down to the next automatic swing. A
 * swing is only a velocity given to the content scroll, which does the moving. Drags pause the
 * countdown and are passed on to the owning scroll, and letting go restarts it in full.
 */
#include "windows/packs/ShopPremiumPacksView.h"

#include <algorithm>

#include "core/CoroutinesHolder.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/ScrollView.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "windows/packs/PremiumPack.h"

namespace korvath {

KORVATH_COMPONENT(ShopPremiumPacksView);

namespace {

// Units a second that swing the strip toward a page.
constexpr float kSwingSpeed = 100;
constexpr int kFramesBeforeRightEnd = 5;

}  // namespace

void ShopPremiumPacksView::Describe(Fields& fields) {
  DefaultPremiumPacksView::Describe(fields);
  fields("_pages", _pages);
  fields("_pageIndices", _pageIndices);
  fields("_owningScroll", _owningScroll).Optional();
  fields("_contentScroll", _contentScroll);
  fields("_pingPongTimeout", _pingPongTimeout).Above(0);
}

void ShopPremiumPacksView::Awake() {
  DefaultPremiumPacksView::Awake();
  // Kept before FitToCards can set the height to zero, as it is the height restored when a card
  // shows again.
  if (const auto* rect = GetComponent<RectTransform>()) _authoredHeight = rect->SizeDelta().y;
}

// A card that leaves plays its hide out first; the strip folds once the last one has gone.
void ShopPremiumPacksView::FitToCards() {
  auto* rect = GetComponent<RectTransform>();
  if (!rect) return;
  const bool anyShown = std::any_of(_premiumPacks.begin(), _premiumPacks.end(), [](const Ref<PremiumPack>& card) {
    return card && card->GetGameObject().ActiveSelf();
  });
  const float height = anyShown ? _authoredHeight : 0;
  // Runs every update, so the size is written only when the height differs.
  if (rect->SizeDelta().y != height) rect->SetSizeDelta({rect->SizeDelta().x, height});
}

void ShopPremiumPacksView::OnEnable() {
  DefaultPremiumPacksView::OnEnable();
  FitToCards();
  // The first swing comes after half the timeout: 2 seconds with the default of 4.
  _remainingPingPongDelay = _pingPongTimeout * 0.5f;
  Ref<ScrollView> scroll = _contentScroll;
  RoutineHandle handle = CoroutinesHolder::Instance().AfterFrames(kFramesBeforeRightEnd, [scroll] {
    if (scroll) scroll->SetNormalizedPosition({1, scroll->NormalizedPosition().y});
  });
  _toRightHandle = handle;
}

void ShopPremiumPacksView::OnDisable() {
  CoroutinesHolder::Stop(_toRightHandle);
  // A drag cut off by disabling would otherwise leave Update returning early, with no more swings.
  _isDragging = false;
}

float ShopPremiumPacksView::Position() const { return _contentScroll ? _contentScroll->NormalizedPosition().x : 0; }

void ShopPremiumPacksView::Push(float speed) {
  if (_contentScroll) _contentScroll->SetVelocity({speed, _contentScroll->Velocity().y});
}

void ShopPremiumPacksView::Update() {
  FitToCards();
  if (_pages) _pages->SetActive(_activePremiumPacks.size() > 1);
  const float position = Position();
  // At exactly 0.5 the first marker is lit, not the second.
  for (size_t i = 0; i < _pageIndices.size() && i < 2; ++i)
    if (_pageIndices[i]) _pageIndices[i]->SetActive(i == 0 ? position <= 0.5f : position > 0.5f);
  if (_isDragging || !_contentScroll) return;
  _remainingPingPongDelay -= Time::DeltaTime();
  if (_remainingPingPongDelay > 0) return;
  _remainingPingPongDelay = _pingPongTimeout;
  // At rest on the right page, 1 becomes 0.999 and gets +100, which swings to the left page; 0
  // becomes 0.001 and gets -100.
  const float clamped = std::clamp(position, 0.001f, 0.999f);
  _contentScroll->SetNormalizedPosition({clamped, _contentScroll->NormalizedPosition().y});
  // Content moving left shows the right page.
  Push(clamped < 0.5f ? -kSwingSpeed : kSwingSpeed);
}

void ShopPremiumPacksView::OnBeginDrag(glm::vec2 canvasPoint) {
  if (_owningScroll) _owningScroll->OnBeginDrag(canvasPoint);
  _isDragging = true;
}

void ShopPremiumPacksView::OnDrag(glm::vec2 canvasPoint) {
  if (_owningScroll) _owningScroll->OnDrag(canvasPoint);
}

void ShopPremiumPacksView::OnEndDrag(glm::vec2 canvasPoint) {
  if (_owningScroll) _owningScroll->OnEndDrag(canvasPoint);
  // Released almost at rest, the strip settles on the nearer page: 0.7 gets -100 and goes right. A
  // faster release keeps its own speed.
  if (_contentScroll && std::abs(_contentScroll->Velocity().x) < 1)
    Push(Position() > 0.5f ? -kSwingSpeed : kSwingSpeed);
  _remainingPingPongDelay = _pingPongTimeout;
  _isDragging = false;
}

}  // namespace korvath
