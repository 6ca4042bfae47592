/*
 * Keeps toggles exclusive and shows the content of the one that is on. The group listens to its
 * toggles only while enabled; one turning on leads to ActivateTab, which turns the others off,
 * swaps the content and then raises TabOpened.
 */
#include "ui/ToggleGroupComponent.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "ui/ToggleComponent.h"

namespace korvath {

KORVATH_COMPONENT(ToggleGroupComponent);

namespace {
void SetAll(const std::vector<Ref<GameObject>>& objects, bool active) {
  for (const Ref<GameObject>& object : objects)
    if (object) object->SetActive(active);
}
}  // namespace

void ToggleGroupComponent::TabContent::Describe(Fields& fields) { fields("_content", _content); }

void ToggleGroupComponent::Tab::Describe(Fields& fields) {
  fields("_toggle", _toggle);
  fields("_tabContent", _tabContent);
}

void ToggleGroupComponent::Describe(Fields& fields) {
  fields("_tabs", _tabs);
  fields("_deselectedContent", _deselectedContent);
}

void ToggleGroupComponent::OnEnable() {
  for (Tab& tab : _tabs) {
    if (!tab._toggle) continue;
    tab._toggle->State().Changed.Add(this, &ToggleGroupComponent::ToggleStateOnChanged);
    // A toggle that is already on has no change to report, so its tab is opened here. If two start
    // on, the first wins: opening it turns the other off before the loop gets there.
    if (tab._toggle->State().Value()) ActivateTab(tab._toggle.Get());
  }
}

void ToggleGroupComponent::OnDisable() {
  for (Tab& tab : _tabs)
    if (tab._toggle) tab._toggle->State().Changed.Remove(this, &ToggleGroupComponent::ToggleStateOnChanged);
}

void ToggleGroupComponent::ToggleStateOnChanged(ToggleComponent& toggle, bool flag) {
  if (flag) ActivateTab(&toggle);
}

ToggleComponent* ToggleGroupComponent::ActiveToggle() const {
  for (const Tab& tab : _tabs)
    if (tab._toggle && tab._toggle->State().Value()) return tab._toggle.Get();
  return nullptr;
}

void ToggleGroupComponent::ActivateTab(ToggleComponent* toggle) {
  const Tab* opened = nullptr;
  for (Tab& tab : _tabs) {
    if (!tab._toggle) continue;
    if (tab._toggle.Get() == toggle) {
      opened = &tab;
      continue;
    }
    SetAll(tab._tabContent.Content(), false);
    tab._toggle->SetIsInteractive(true);
    // The listener ignores false, so closing a tab does not start another ActivateTab.
    tab._toggle->State().SetValue(false);
  }
  if (!toggle) {
    SetAll(_deselectedContent.Content(), true);
  } else {
    SetAll(_deselectedContent.Content(), false);
    // Shown after the others are hidden, so an object listed under two tabs stays visible.
    if (opened) SetAll(opened->_tabContent.Content(), true);
    toggle->SetIsInteractive(false);
    toggle->State().SetValue(true);
  }
  TabOpened.Invoke(toggle);
}

}  // namespace korvath
