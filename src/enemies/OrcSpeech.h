#pragma once
#include <string>

#include "platform/scene/Ref.h"

namespace korvath {

class AudioClip;
class DialogScript;
class GameObject;
class Transform;

/// When an orc speaks and what: the same rules for the orcs on the road and for the one asleep in the intro. The
/// orc lends its parts for one call; the crowd's pickers decide whether anyone may speak at all, and are asked
/// before the orc's own state, since asking arms their cool-downs.
struct OrcSpeech {
  const Transform& self;
  const Ref<DialogScript>& dialog;
  const Ref<GameObject>& mouth;
  /// The level controller the distance windows are measured from; none keeps the orc quiet but for a killer's
  /// mockery.
  const Ref<Transform>& lcTransform;
  /// The bubble shown now, replaced by the next one.
  Ref<DialogScript>& current;
  float& timer;
  float timeout;
  /// Alive (and, for the orcs that can sleep, awake).
  bool canSpeak;

  /// At the top of a hop, just ahead of the level controller.
  void Taunt();
  /// When the hero has died, from near him.
  void Mockery();
  /// From the orc that has just crushed the hero: a bigger bubble.
  void KillerMockery();
  /// One dying orc in ten cries out in a bubble that stays where it appeared.
  void LastCry();

  /// A random one of the orcs' last-cry sounds, or none when there are none.
  static AudioClip* LastCrySound();

 private:
  bool InWindow(float from, float to) const;
  void Say(const std::string& key, Transform* follow, float scale);
};

}  // namespace korvath
