#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "platform/canvas/PointerHandlers.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routines.h"
#include "windows/packs/DefaultPremiumPacksView.h"

namespace korvath {

class GameObject;
class ScrollView;

/// The king's shop's strip of pack cards, two pages side by side. It opens on the right page and, left alone,
/// swings to the other page every little while; a drag over it also scrolls the shop. With no card showing, the
/// strip takes no height in the shop's list.
class ShopPremiumPacksView final : public DefaultPremiumPacksView, public DragHandler {
 public:
  void OnBeginDrag(glm::vec2 canvasPoint) override;
  void OnDrag(glm::vec2 canvasPoint) override;
  void OnEndDrag(glm::vec2 canvasPoint) override;

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void FitToCards();
  float Position() const;
  void Push(float speed);

  Ref<GameObject> _pages;
  std::vector<Ref<GameObject>> _pageIndices;
  Ref<ScrollView> _owningScroll;
  Ref<ScrollView> _contentScroll;
  float _pingPongTimeout = 4;
  bool _isDragging = false;
  float _remainingPingPongDelay = 0;
  RoutineHandle _toRightHandle;
  float _authoredHeight = 0;
};

}  // namespace korvath
