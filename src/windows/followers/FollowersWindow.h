#pragma once
#include "platform/scene/Ref.h"
#include "ui/Window.h"

namespace korvath {

class BackButtonHandler;
class FollowersWindowItem;
class RectTransform;

/// The companions: one row for every follower of the catalogue with its picture, its name, whether the player
/// has it, a switch to take it along (at most one) and, for one not had yet, its price in stars.
class FollowersWindow final : public Window {
 public:
  /// Builds the rows, once.
  void Initialize();

  void Describe(Fields& fields) override;

 private:
  void Awake() override;

  Ref<RectTransform> _content;
  Ref<FollowersWindowItem> _item;
  Ref<BackButtonHandler> _backButtonHandler;
};

}  // namespace korvath
