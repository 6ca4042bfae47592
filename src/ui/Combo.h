#pragma once
#include <cstdint>

#include "core/Observable.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routines.h"

namespace korvath {

class Animator;
class GameObject;
class Monster;
class TextLocalizator;
enum class DeathType : int32_t;

/// The kill combo: the count of monster kills in quick succession, shared with the helmet effects and the
/// quests' combo objective. From the second kill the combo label shows the count and flashes; when no kill comes
/// for the display time, the label goes and the count falls back to 0.
class Combo final : public Component {
 public:
  /// The running kill count; back to 0 when the combo's display time passes without a kill.
  static Observable<int>& Points() {
    static auto* points = new Observable<int>(0);
    return *points;
  }

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void OnDestroy() override;
  void MonsterOnDied(Monster& monster, GameObject* source, DeathType type);
  void EndCombo();

  Ref<TextLocalizator> _label;
  Ref<Animator> _animator;
  float _displayTime = 2;
  RoutineHandle _comboTimer;
};

}  // namespace korvath
