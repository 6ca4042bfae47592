#pragma once
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Routines.h"
#include "ui/DisplayableComponent.h"

namespace korvath {

class CharacterController;
class GameObject;
class HelmetView;

/// A row of helmet pictures that appear one after another: what a chest or a shop row can give.
class HelmetsRow final : public DisplayableComponent {
 public:
  /// Fills the row, reusing the views it has; views beyond the list leave it as they are.
  void SetCharacters(const std::vector<Ref<CharacterController>>& helmets);
  void Show() override;
  void Hide(bool immediate) override;
  size_t ViewCount() const { return _helmetViews.size(); }

  void Describe(Fields& fields) override;

 private:
  void ShowNext(size_t index);

  Ref<HelmetView> _helmetViewTemplate;
  Ref<GameObject> _content;
  float _helmetDisplayDelay = 0;
  std::vector<Ref<HelmetView>> _helmetViews;
  std::vector<Ref<HelmetView>> _made;  // every view made, kept for reuse
  RoutineHandle _appearance;
};

}  // namespace korvath
