#pragma once
#include <vector>

#include "core/CoroutinesHolder.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class CharacterController;
class Follower;
class GameObject;

/// A companion's changing faces: every one to three seconds its default face gives way to one of its others and
/// back; it is sad while its hero lies dead and cheers up when a hero is revived.
class FaceEmotions final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnDestroy() override;
  void SwitchFace();
  void CharacterControllerOnDied(CharacterController& hero);
  void CharacterControllerOnRevived(CharacterController& hero);

  std::vector<Ref<GameObject>> _customEmotions;
  Ref<GameObject> _sadness;
  Ref<GameObject> _default;
  Ref<Follower> _follower;
  RoutineHandle _faceSwitch;
};

}  // namespace korvath
