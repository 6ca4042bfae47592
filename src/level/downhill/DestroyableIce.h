#pragma once
#include "platform/scene/Component.h"

namespace korvath {

/// The base of Downhill's breakable ice: whole until a dash breaks it. The ice lesson's tracker reads it too.
class DestroyableIce : public Component {
 public:
  bool IsDestroyed() const { return _isDestroyed; }
  void SetIsDestroyed(bool destroyed) { _isDestroyed = destroyed; }

 private:
  bool _isDestroyed = false;
};

}  // namespace korvath
