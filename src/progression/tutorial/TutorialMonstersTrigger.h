#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class GameObject;
class Transform;
class TutorialLevelController;
class UnlockableSpawn;

/// The end of the tutorial's orc lesson: a hero who comes here while one of the lesson's orcs still stands is
/// sent back and meets them all again; once they are all beaten it shows its text and is done.
class TutorialMonstersTrigger final : public Component {
 public:
  /// Every orc of the lesson afresh, the beaten ones too.
  void MonstersReset();

  void Describe(Fields& fields) override;

 private:
  void OnTriggerEnter2D(Collider2D& other) override;
  bool AnyMonsterStanding() const;

  Ref<Transform> _restartPoint;
  std::vector<Ref<UnlockableSpawn>> _monstersSpawns;
  Ref<TutorialLevelController> _controller;
  Ref<GameObject> _text;
  bool _isCompleted = false;
};

}  // namespace korvath
