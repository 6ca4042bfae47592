// The playtest's view of the round: what `print state` and `expect state` read of the round director and the
// play field's camera. Found by search, never through the singletons, so printing makes nothing.
#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "PlaytestHooks.h"
#include "arsenal/weapons/Weapon.h"
#include "core/EnumText.h"
#include "core/data/GameData.h"
#include "level/ChestScript.h"
#include "level/LevelBlock.h"
#include "level/LevelController.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/input/Screen.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "progression/tutorial/TutorialLevelController.h"
#include "round/CameraMover.h"
#include "round/CharacterController.h"
#include "round/GameController.h"
#include "round/GameplayCamera.h"

namespace korvath {
namespace {

std::string Flag(bool value) { return value ? "1" : "0"; }

// Where the highest ground on the screen lies, as a share of its height from the top (0 the top edge, 1 the
// bottom): rays cast down from the top edge at nine points across it; "-" when none meets ground on the screen.
std::string GroundLine(const Camera& camera, glm::vec2 size) {
  const uint32_t solid = Physics2D::GetMask({"Ground", "Floor"});
  const float bottom = camera.ScreenToWorldPoint({0, size.y}).y;
  std::optional<float> highest;
  for (int i = 0; i <= 8; ++i) {
    const glm::vec2 top = camera.ScreenToWorldPoint({size.x * static_cast<float>(i) / 8, 0});
    const RaycastHit2D hit = Physics2D::Raycast(top, {0, -1}, top.y - bottom, solid);
    if (hit && (!highest || hit.point.y > *highest)) highest = hit.point.y;
  }
  if (!highest) return "-";
  return fmt::format("{:.2f}", camera.WorldToScreenPoint({0, *highest}).y / size.y);
}

// Whether the middle of the hero's body is hidden: a renderer of some other object, nearer than he is drawn,
// draws a box that holds it (his own parts and what he carries do not count, nor a sprite faded out).
bool HeroCovered(const CharacterController& hero) {
  const Transform& body = hero.GetTransform();
  const glm::vec2 middle = body.TransformPoint({0, 0.475f});
  const float depth = body.Position().z;
  for (const Renderer* renderer : GameObject::FindObjectsOfType<Renderer>()) {
    const Transform& at = renderer->GetTransform();
    if (&at == &body || at.IsChildOf(body) || at.Position().z >= depth) continue;
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer); sprite && sprite->GetColor().a <= 0)
      continue;
    glm::vec2 min, max;
    if (renderer->WorldBounds(min, max) && middle.x >= min.x && middle.x <= max.x && middle.y >= min.y &&
        middle.y <= max.y)
      return true;
  }
  return false;
}

void PrintRound(PlaytestHooks::StateLines& lines) {
  const GameController* round = GameObject::FindObjectOfType<GameController>();
  if (!round) return;  // the launcher, or a scene without a round
  const WorldName world = LevelController::CurrentWorldName().Value();
  lines.emplace_back("world", std::string(EnumText(world)));
  lines.emplace_back("points", GameController::Points.ToString());
  lines.emplace_back("phase", std::to_string(GameController::Phase().Value()));
  lines.emplace_back("running", Flag(GameController::isGameStarted));
  lines.emplace_back("gameOver", Flag(round->isGameOver));
  lines.emplace_back("tutorial", Flag(round->IsTutorial));
  lines.emplace_back("goButton", Flag(GameController::IsGoButtonActive()));
  lines.emplace_back("intro", round->IsIntroPlayed     ? "played"
                              : !round->IsIntroPlaying ? "due"
                              : round->IsIntroPause    ? "paused"
                                                       : "flying");
  const LevelController* level = GameObject::FindObjectOfType<LevelController>();
  lines.emplace_back("introBlock", Flag(level && level->IntroBlock));
  // How far the hero is through the tutorial block's lessons: 0 none, 1 at the weapon unarmed, 2 armed, 3 the orcs
  // beaten; "-" without the block.
  const TutorialLevelController* lessons =
      round->LevelBlock_Tutorial ? round->LevelBlock_Tutorial->GetComponent<TutorialLevelController>() : nullptr;
  lines.emplace_back("lesson", !lessons                               ? "-"
                               : lessons->IsMonstersTutorialCompleted ? "3"
                               : lessons->IsWeaponTutorialCompleted   ? "2"
                               : lessons->IsWeaponTutorialStarted     ? "1"
                                                                      : "0");
  lines.emplace_back("paused", Flag(GameController::IsGamePaused()));
  lines.emplace_back("walletCoins", GameController::Coins.ToString());
  lines.emplace_back("best", std::to_string(GameData::GetWorldHighscore(world)));
  const CharacterController* hero = GameController::PlayerCharacter();
  lines.emplace_back("hero", Flag(hero != nullptr));
  if (!hero) return;
  const glm::vec3 feet = hero->GetTransform().Position();
  lines.emplace_back("dead", Flag(hero->IsDead));
  lines.emplace_back("heroX", fmt::format("{:.2f}", feet.x));
  lines.emplace_back("heroY", fmt::format("{:.2f}", feet.y));
  lines.emplace_back("dist", fmt::format("{:.2f}", hero->Dist));
  lines.emplace_back("heroCovered", Flag(HeroCovered(*hero)));
  const Weapon* held = hero->GetActiveWeapon();
  lines.emplace_back("weapon", held ? std::string(EnumText(held->Type())) : "-");
  lines.emplace_back("weaponLevel", std::to_string(held ? held->Level().Value() : 0));
  int closed = 0, open = 0;
  for (const ChestScript* chest : GameObject::FindObjectsOfType<ChestScript>()) ++(chest->IsOpen ? open : closed);
  lines.emplace_back("chests", std::to_string(closed));
  lines.emplace_back("openChests", std::to_string(open));
  if (const Camera* camera = Camera::Main()) {
    // The hero's whole body on the screen, feet and helmet.
    const glm::vec2 size = Screen::Size();
    bool inView = true;
    for (glm::vec2 point : {glm::vec2(feet.x - 0.5f, feet.y), glm::vec2(feet.x + 0.5f, feet.y + 0.95f)}) {
      const glm::vec2 pixel = camera->WorldToScreenPoint(point);
      inView = inView && pixel.x >= 0 && pixel.y >= 0 && pixel.x <= size.x && pixel.y <= size.y;
    }
    lines.emplace_back("heroInView", Flag(inView));
    lines.emplace_back("groundLine", GroundLine(*camera, size));
  }
}

void PrintCamera(PlaytestHooks::StateLines& lines) {
  const GameplayCamera* camera = GameObject::FindObjectOfType<GameplayCamera>();
  if (!camera) return;
  lines.emplace_back("cameraSize", fmt::format("{:.2f}", camera->OrthographicSize()));
  lines.emplace_back("portrait", Flag(camera->IsPortrait()));
  lines.emplace_back("zoom", std::string(EnumText(camera->GetZoomState())));
  if (const CameraMover* mover = GameObject::FindObjectOfType<CameraMover>())
    lines.emplace_back("lookAhead", fmt::format("{:.2f}", mover->DistDelta));
}

[[maybe_unused]] const bool registered = [] {
  PlaytestHooks::AddStatePrinter(PrintRound);
  PlaytestHooks::AddStatePrinter(PrintCamera);
  return true;
}();

}  // namespace
}  // namespace korvath
