#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class AudioClip;

/// The orcs' lines and the crowd's shared cool-downs, so that not every orc talks at once: a taunt at the top of
/// a hop, a mockery when the hero dies, a killer mockery from the one that crushed him, and a rare last cry. It
/// also holds the last-cry sounds of the hero and of the orcs. One stands in the gameplay scene.
class SpeechControllerScript final : public Component {
 public:
  // Each picker returns a text key, or null when the crowd must stay quiet.
  static const std::string* MonsterTaunt();
  static const std::string* MonsterMockery();
  static const std::string* KillerMockery();
  static const std::string* MonsterLastCry();

  static inline std::vector<Ref<AudioClip>> HeroLastCriesStatic;
  static inline std::vector<Ref<AudioClip>> OrkLastCriesStatic;

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;

  static const std::string* Pick(const std::vector<std::string>& keys);

  static inline float _tauntTimer = 0;
  static inline float _mockeryTimer = 0;
  static inline const std::string* txt = nullptr;

  std::vector<Ref<AudioClip>> HeroLastCries;
  std::vector<Ref<AudioClip>> OrkLastCries;
};

}  // namespace korvath
