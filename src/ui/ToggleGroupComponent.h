#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

namespace korvath {

class GameObject;
class ToggleComponent;

/// A row of tabs: at most one toggle is on, and each toggle owns the objects shown while its tab is open. The
/// open tab cannot be clicked off; with none open the group shows its deselected content.
class ToggleGroupComponent final : public Component {
 public:
  struct TabContent {
    std::vector<Ref<GameObject>> _content;
    const std::vector<Ref<GameObject>>& Content() const { return _content; }
    void Describe(Fields& fields);
  };
  struct Tab {
    Ref<ToggleComponent> _toggle;
    TabContent _tabContent;
    void Describe(Fields& fields);
  };

  Event<ToggleComponent*> TabOpened;

  ToggleComponent* ActiveToggle() const;
  /// Opens the tab of `toggle`, or closes every tab for null; `toggle` is one of the group's.
  void ActivateTab(ToggleComponent* toggle);

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ToggleStateOnChanged(ToggleComponent& toggle, bool flag);

  std::vector<Tab> _tabs;
  TabContent _deselectedContent;
};

}  // namespace korvath
