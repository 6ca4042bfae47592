#pragma once
#include <functional>
#include <vector>

#include "platform/scene/Component.h"

namespace korvath {

/// One entry of the back-key stack. A handler is listed while its object is enabled; a back-key press acts only
/// on the last one listed: it runs its `CloseMethod` (leaving the list first, unless it is the only one), or
/// without one deactivates its object. A blocked top handler leaves its window open and starts the exit flow.
class BackButtonHandler final : public Component {
 public:
  const std::function<void()>& CloseMethod() const { return _closeMethod; }
  void SetCloseMethod(std::function<void()> closeMethod) { _closeMethod = std::move(closeMethod); }
  bool IsBlocked() const { return _isBlocked; }
  void SetIsBlocked(bool blocked) { _isBlocked = blocked; }

  /// Lists the handler unless it is listed already: a window shown again while its hide animation still runs
  /// never went through its disable step. Windows call it when they show.
  void Register();
  /// Takes the handler off the list; windows call it when their hide begins.
  void Unregister();

  static const std::vector<BackButtonHandler*>& EnabledHandlers();
  /// Closes the top window as a back-key press would, but never the last handler listed, a blocked one or one
  /// under the tutorial's blocker, and never asks to quit; false when it closed nothing.
  static bool CloseTop();

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void InputManagerOnEscapeButtonPressed();

  std::function<void()> _closeMethod;
  bool _isBlocked = false;
  bool _subscribed = false;
};

}  // namespace korvath
