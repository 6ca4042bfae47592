/*
 * Hands out text keys for the orcs' lines and limits how often the whole crowd speaks. The pickers
 * are static, so every orc shares the same two cool-downs, which Update runs down; a null result
 * means "stay quiet". Start copies the authored clips into static lists that can be read without
 * an instance.
 */
#include "enemies/SpeechControllerScript.h"

#include "platform/audio/AudioClip.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/support/Random.h"
#include "platform/time/Time.h"

namespace korvath {

KORVATH_COMPONENT(SpeechControllerScript);

namespace {
constexpr float _tauntTimout = 20;
constexpr float _mockeryTimout = 10;

// Keys of the text table; the taunt that stands twice is drawn twice as often.
const std::vector<std::string>& MockeryTexts() {
  static const std::vector<std::string> keys{
      "LOL!",      "ROFL!",     "Bye Bye!",          "GG!",        "Facepalm!",
      "AH-HA-HA!", "FATALITY",  "GOD I LOVE MY JOB", "ORKS WINS!", "BEST DAY OF MY LIFE",
      "Loooser!",  "Next Time!"};
  return keys;
}
const std::vector<std::string>& MonsterTaunts() {
  static const std::vector<std::string> keys{"YOU SHALL NOT PASS", "Come on!", "Stay away!", "YOU SHALL NOT PASS",
                                             "I WILL SMASH YOU"};
  return keys;
}
const std::vector<std::string>& MonsterPainSpeeches() {
  static const std::vector<std::string> keys{"Ouch!", "NOT MY DAY!", "AH!", "CHEETER!", "NOOO!"};
  return keys;
}
}  // namespace

void SpeechControllerScript::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("HeroLastCries", HeroLastCries);
  fields("OrkLastCries", OrkLastCries);
}

const std::string* SpeechControllerScript::Pick(const std::vector<std::string>& keys) {
  // The list must not be empty. The pointer stays valid after the call because the key lists are
  // function statics that are never changed.
  txt = &keys[static_cast<size_t>(Random::Range(0, static_cast<int>(keys.size())))];
  return txt;
}

const std::string* SpeechControllerScript::MonsterTaunt() {
  if (_tauntTimer > 0) return nullptr;
  // The cool-down starts as soon as a key is handed out, even if the orc that asked then says
  // nothing.
  _tauntTimer = _tauntTimout;
  return Pick(MonsterTaunts());
}

const std::string* SpeechControllerScript::MonsterMockery() {
  if (_mockeryTimer > 0) return nullptr;
  _mockeryTimer = _mockeryTimout;
  return Pick(MockeryTexts());
}

const std::string* SpeechControllerScript::KillerMockery() {
  // Does not wait for the cool-down, but restarts it, so ordinary mockery is quiet for the next 10
  // seconds.
  _mockeryTimer = _mockeryTimout;
  return Pick(MockeryTexts());
}

const std::string* SpeechControllerScript::MonsterLastCry() {
  // Reads the taunt cool-down without starting it: a recent taunt silences last cries, but a cry
  // never delays a taunt.
  if (_tauntTimer > 0) return nullptr;
  return Pick(MonsterPainSpeeches());
}

// Of three orc clips the first two are copied, and of one clip none. Comparing i + 1 with the size
// also copes with an empty list, where size() - 1 would wrap round to a huge number.
void SpeechControllerScript::Start() {
  for (const Ref<AudioClip>& clip : HeroLastCries) HeroLastCriesStatic.push_back(clip);
  // The authored list's last clip is kept out of the orcs' rotation.
  for (size_t i = 0; i + 1 < OrkLastCries.size(); ++i) OrkLastCriesStatic.push_back(OrkLastCries[i]);
}

void SpeechControllerScript::Update() {
  const float dt = Time::DeltaTime();
  // A timer may end slightly below zero; the pickers test for "greater than zero", so that counts
  // as ready.
  if (_tauntTimer > 0) _tauntTimer -= dt;
  if (_mockeryTimer > 0) _mockeryTimer -= dt;
}

}  // namespace korvath
