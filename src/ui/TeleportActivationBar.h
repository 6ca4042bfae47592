#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class GameObject;

/// The short charge bar of the in-round display while the hero stands in a portal. The portals reach it without a
/// reference, so its state is the class's own: it fills on entering, goes at once on leaving, and after 2 s of game
/// time at the latest.
class TeleportActivationBar final : public Component {
 public:
  static void Activation();
  static void Deactivation();
  static bool IsActive() { return _isActive; }

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;

  Ref<GameObject> _bar;
  static inline Ref<GameObject> _barStatic;
  static inline bool _isActive = false;
  static inline float _hideTimer = 0;
};

}  // namespace korvath
