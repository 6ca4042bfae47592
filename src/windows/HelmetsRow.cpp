/*
 * Fills a row with helmet views and reveals them one by one on a timer. SetCharacters prepares the
 * views and has to come before Show, which starts a chain of ShowNext calls that Hide cuts off.
 * Views are kept in `_made` for reuse by later sets, while `_helmetViews` holds those of the
 * current set.
 */
#include "windows/HelmetsRow.h"

#include "core/CoroutinesHolder.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/CharacterController.h"
#include "windows/HelmetView.h"

namespace korvath {

KORVATH_COMPONENT(HelmetsRow);

void HelmetsRow::Describe(Fields& fields) {
  DisplayableComponent::Describe(fields);
  fields("_helmetViewTemplate", _helmetViewTemplate);
  fields("_content", _content);
  fields("_helmetDisplayDelay", _helmetDisplayDelay).AtLeast(0);
}

void HelmetsRow::SetCharacters(const std::vector<Ref<CharacterController>>& helmets) {
  std::vector<Ref<HelmetView>> views;
  for (const Ref<CharacterController>& helmet : helmets) {
    if (!helmet) continue;
    // Counts views placed, not helmets read, so an empty entry leaves no gap: in A, empty, B,
    // helmet B gets slot 1.
    const size_t i = views.size();
    Ref<HelmetView> view = i < _made.size() ? _made[i] : Ref<HelmetView>();
    if (!view && _helmetViewTemplate && _content) {
      view = &Instantiate(*_helmetViewTemplate, std::nullopt, &_content->GetTransform(), false);
      view->Hide(true);
      if (i < _made.size())
        _made[i] = view;
      else
        _made.push_back(view);
    }
    if (!view) continue;
    view->SetCharacter(*helmet, true);
    views.push_back(view);
  }
  _helmetViews = std::move(views);
  GetGameObject().SetActive(true);
}

void HelmetsRow::Show() {
  DisplayableComponent::Show();
  // Drops the step pending from an earlier Show before starting again from the first view.
  CoroutinesHolder::Stop(_appearance);
  ShowNext(0);
}

void HelmetsRow::ShowNext(size_t index) {
  // Ends the chain: with three views, the step scheduled after index 2 arrives with 3 and stops.
  if (index >= _helmetViews.size()) return;
  if (_helmetViews[index]) _helmetViews[index]->Show();
  Ref<HelmetsRow> self(this);
  CoroutinesHolder::AfterSeconds(_appearance, _helmetDisplayDelay, [self, index] {
    if (self) self->ShowNext(index + 1);
  });
}

void HelmetsRow::Hide(bool immediate) {
  for (const Ref<HelmetView>& view : _helmetViews)
    if (view) view->Hide(immediate);
  CoroutinesHolder::Stop(_appearance);
  DisplayableComponent::Hide(immediate);
}

}  // namespace korvath
