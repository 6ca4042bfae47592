/*
 * Decides whether an orc may speak and puts its line in a bubble at its mouth. Each public line
 * method checks its conditions, takes a text key from SpeechControllerScript and hands it to Say,
 * which replaces the bubble already showing.
 */
#include "enemies/OrcSpeech.h"

#include "core/texts/TextMeshLocalizator.h"
#include "enemies/SpeechControllerScript.h"
#include "level/princess/DialogScript.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/support/Random.h"

namespace korvath {

namespace {
constexpr float kKillerScale = 1.3f;
constexpr int kLastCryOdds = 10;
}  // namespace

bool OrcSpeech::InWindow(float from, float to) const {
  // Positive when the orc is further right than the controller: at x 13 against 10 it is 3 ahead,
  // inside Taunt's 0 to 5. Both ends are excluded.
  const float ahead = self.Position().x - lcTransform->Position().x;
  return ahead > from && ahead < to;
}

void OrcSpeech::Taunt() {
  if (!lcTransform || timer > 0 || !mouth || !InWindow(0, 5)) return;
  const std::string* key = SpeechControllerScript::MonsterTaunt();
  if (!key || !canSpeak) return;
  Say(*key, &mouth->GetTransform(), 1);
  timer = timeout;
}

void OrcSpeech::Mockery() {
  if (timer > 0 || !mouth || !lcTransform || !InWindow(-2, 6)) return;
  const std::string* key = SpeechControllerScript::MonsterMockery();
  if (!key || !canSpeak) return;
  Say(*key, &mouth->GetTransform(), 1);
  timer = timeout;
}

void OrcSpeech::KillerMockery() {
  const std::string* key = SpeechControllerScript::KillerMockery();
  // Neither distance nor the orc's own timer holds this line back, yet it restarts that timer.
  if (!key || !canSpeak || !mouth) return;
  Say(*key, &mouth->GetTransform(), kKillerScale);
  timer = timeout;
}

void OrcSpeech::LastCry() {
  if (!lcTransform || Random::Range(0, kLastCryOdds) != 1 || timer > 0 || !mouth) return;
  const std::string* key = SpeechControllerScript::MonsterLastCry();
  if (!key || !canSpeak) return;
  // With nothing to follow, the bubble stays behind; the orc's timer is not restarted.
  Say(*key, nullptr, 1);
}

AudioClip* OrcSpeech::LastCrySound() {
  const auto& cries = SpeechControllerScript::OrkLastCriesStatic;
  if (cries.empty()) return nullptr;
  return cries[static_cast<size_t>(Random::Range(0, static_cast<int>(cries.size())))].Get();
}

void OrcSpeech::Say(const std::string& key, Transform* follow, float scale) {
  if (!dialog || !mouth) return;
  // The old bubble goes first, so one orc never shows two.
  if (current) Destroy(current->GetGameObject());
  DialogScript& bubble = Instantiate(*dialog, mouth->GetTransform().Position());
  if (TextMeshLocalizator* text = bubble.TextLocalizator()) text->SetLocalizationKey(key);
  bubble.Prnt = follow;
  bubble.GetTransform().SetLocalScale({scale, scale});
  current = &bubble;
}

}  // namespace korvath
