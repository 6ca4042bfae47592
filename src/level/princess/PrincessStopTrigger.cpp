/*
 * Ends the hero's walk to the captive. A one-shot trigger halts him, then takes one of two paths:
 * the princess if she is set, otherwise the object in _obj. Both paths meet again to open the
 * block's big chest and switch the trigger's object off.
 */
#include "level/princess/PrincessStopTrigger.h"

#include "core/Layers.h"
#include "core/data/GameDataSettings.h"
#include "enemies/ParticlesManager.h"
#include "level/LevelBlock.h"
#include "level/princess/GirlScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/CharacterController.h"
#include "round/GameController.h"

namespace korvath {

KORVATH_COMPONENT(PrincessStopTrigger);

namespace {
constexpr float kHomeDelay = 2;  // she waves before she flies home
constexpr int kCageBurst = 30;
}  // namespace

void PrincessStopTrigger::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("LevelBlock", LevelBlock).Optional();
  fields("Princess", Princess).Optional();
  fields("_obj", _obj).Optional();
}

void PrincessStopTrigger::OnTriggerEnter2D(Collider2D& other) {
  if (_isTriggered || other.GetGameObject().Layer() != Layer::Hero) return;
  // Raised before any other work, so a second hero collider entering in the same step finds it
  // set.
  _isTriggered = true;
  if (CharacterController* hero = GameController::PlayerCharacter()) hero->StopWalking();
  if (GirlScript* princess = Princess.Get()) {
    princess->Saved();
    // Invoke finds the method by its name, so renaming TeleportHome means changing this string
    // too.
    if (GameController::Instance().PrincessSaved()) princess->Invoke("TeleportHome", kHomeDelay);
  } else if (_obj) {
    FreeCaptive();
  }
  if (korvath::LevelBlock* block = LevelBlock.Get()) block->OpenBigChest();
  GetGameObject().SetActive(false);
}

void PrincessStopTrigger::FreeCaptive() {
  // Copied out before Destroy, because the burst below still needs the place once the captive is
  // gone.
  const glm::vec3 at = _obj->GetTransform().Position();
  Destroy(*_obj);
  if (auto* audio = GetComponent<AudioSource>(); audio && audio->Clip() && !GameData::Settings::IsSoundsTurnedOff())
    audio->Play();
  if (ParticlesManager* particles = ParticlesManager::Instance()) particles->WhiteParticles(at, kCageBurst);
  // Only the cage path sets this flag here; the princess path leaves it alone.
  GameController::isGameStarted = true;
}

}  // namespace korvath
