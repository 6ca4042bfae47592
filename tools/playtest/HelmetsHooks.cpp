// The playtest's view of the helmet windows: `print state` tells whether the helmet window is open (`armorWindow`),
// which helmet it previews (`previewed`), whether the new-helmet window is up (`newHelmetWindow`) the chosen helmet
// (`selected`) and the weapon icons the helmet window shows (`armorWeapons`). `grant ID` grants that helmet with its
// window asked for, as the buy buttons do. `chestHelmetsInPanel` is 1 when every helmet the chest window's row shows
// lies within the window's panel (`-` without the row on screen), `chestTagsCut` how many of the row's "new" tags a
// helmet's disc drawn after them covers in part. `drag X1 Y1 X2 Y2` drags touch 0 across the screen over a third of a
// second and holds it there a moment before lifting it, as a finger scrolls the helmet strip. `heroAbovePanel` is 1
// when the hero stands, feet and all, above the top of the open helmet window's panel (`-` while it is closed).
#include <algorithm>
#include <string>

#include "GameProcess.h"
#include "PlaytestHooks.h"
#include "Script.h"
#include "core/data/GameDataCharacters.h"
#include "core/settings/GameSettings.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/RectTransform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Sprite.h"
#include "platform/input/InputEvent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "progression/ItemsManager.h"
#include "round/CharacterController.h"
#include "round/GameController.h"
#include "ui/UIController.h"

namespace korvath {
namespace {

bool Drag(const ScriptLine& line, std::string& failure) {
  if (line.words.size() != 5) return (failure = "usage: drag X1 Y1 X2 Y2"), false;
  float v[4];
  for (int i = 0; i < 4; ++i) {
    try {
      v[i] = std::stof(line.words[static_cast<size_t>(i) + 1]);
    } catch (...) {
      return (failure = "drag: not a number: " + line.words[static_cast<size_t>(i) + 1]), false;
    }
  }
  GameProcess& game = GameProcess::Current();
  const glm::vec2 from{v[0], v[1]}, to{v[2], v[3]};
  constexpr int kSteps = 20;
  game.Press(from);
  for (int step = 1; step <= kSteps; ++step) {
    game.Post(InputEvent::Pointer(InputEvent::Kind::PointerMove, from + (to - from) * (float(step) / kSteps)));
    game.RunFrames(1);
  }
  game.RunFrames(10);  // held still, so that the strip keeps no speed
  game.Release(to);
  return true;
}

bool Grant(const ScriptLine& line, std::string& failure) {
  if (line.words.size() != 2) return (failure = "usage: grant ID"), false;
  ItemsManager::GiveArmor(line.words[1], true, "Shop");
  return true;
}

std::string ChestHelmetsInPanel() {
  GameObject* window = GameObject::Find("/Windows/ChestWindow");
  Transform* panel = window ? window->GetTransform().Find("Panel") : nullptr;
  Transform* row = panel ? panel->Find("Helmets") : nullptr;
  if (!row || !row->GetGameObject().ActiveInHierarchy()) return "-";
  auto* panelRect = panel->GetGameObject().GetComponent<RectTransform>();
  if (!panelRect) return "-";
  if (Canvas* canvas = panelRect->RootCanvas()) canvas->Layout();
  const Rect inside = panelRect->CanvasRect();
  for (int i = 0; i < row->ChildCount(); ++i) {
    const GameObject& view = row->Child(i).GetGameObject();
    const auto* rect = view.GetComponent<RectTransform>();
    if (!view.ActiveSelf() || !rect) continue;
    const Rect drawn = rect->CanvasRect();
    if (!inside.Contains(drawn.min) || !inside.Contains(drawn.max)) return "0";
  }
  return "1";
}

// The "new" tags of the chest window's row that a helmet's disc drawn after them covers in part.
std::string ChestTagsCut() {
  GameObject* window = GameObject::Find("/Windows/ChestWindow");
  Transform* row = window ? window->GetTransform().Find("Panel/Helmets") : nullptr;
  if (!row || !row->GetGameObject().ActiveInHierarchy()) return "-";
  if (auto* rect = row->GetGameObject().GetComponent<RectTransform>())
    if (Canvas* canvas = rect->RootCanvas()) canvas->Layout();
  auto part = [](const Transform& view, const char* name) -> const RectTransform* {
    const Transform* found = view.Find(name);
    return found && found->GetGameObject().ActiveInHierarchy() ? found->GetGameObject().GetComponent<RectTransform>()
                                                               : nullptr;
  };
  int cut = 0;
  for (int i = 0; i < row->ChildCount(); ++i) {
    const RectTransform* tag = part(row->Child(i), "New");
    if (!tag) continue;
    const Rect drawn = tag->CanvasRect();
    for (int j = i + 1; j < row->ChildCount(); ++j) {
      const RectTransform* disc = part(row->Child(j), "Disc");
      if (!disc) continue;
      const Rect over = disc->CanvasRect();
      if (drawn.min.x < over.max.x && over.min.x < drawn.max.x && drawn.min.y < over.max.y &&
          over.min.y < drawn.max.y) {
        ++cut;
        break;
      }
    }
  }
  return std::to_string(cut);
}

std::string HeroAbovePanel(const UIController* ui) {
  const CharacterController* hero = GameController::PlayerCharacter();
  const Camera* camera = Camera::Main();
  GameObject* root = GameObject::Find("Helmets");
  Transform* panel = root ? root->GetTransform().Find("ArmorWindow/Dock/Panel") : nullptr;
  const auto* rect = panel ? panel->GetGameObject().GetComponent<RectTransform>() : nullptr;
  if (!ui || !ui->IsArmorWindowOpen() || !hero || !camera || !rect) return "-";
  Canvas* canvas = rect->RootCanvas();
  if (!canvas) return "-";
  canvas->Layout();
  const Rect drawn = rect->CanvasRect();
  const float top = std::min(canvas->CanvasToScreen(drawn.min).y, canvas->CanvasToScreen(drawn.max).y);
  const glm::vec3 feet = hero->GetTransform().Position();
  return camera->WorldToScreenPoint({feet.x, feet.y}).y <= top ? "1" : "0";
}

int ShownWeaponIcons() {
  GameObject* root = GameObject::Find("Helmets");
  Transform* row = root ? root->GetTransform().Find("ArmorWindow/Dock/Panel/Weapons") : nullptr;
  int shown = 0;
  for (int i = 0; row && i < row->ChildCount(); ++i) shown += row->Child(i).GetGameObject().ActiveSelf() ? 1 : 0;
  return shown;
}

[[maybe_unused]] const bool registered = [] {
  PlaytestHooks::AddCommand("drag", &Drag);
  PlaytestHooks::AddCommand("grant", &Grant);
  PlaytestHooks::AddStatePrinter([](PlaytestHooks::StateLines& lines) {
    const UIController* ui = UIController::Instance();
    lines.emplace_back("armorWindow", ui && ui->IsArmorWindowOpen() ? "1" : "0");
    lines.emplace_back("previewed",
                       ui && !ui->ArmorWindowSelectedHelmetId().empty() ? ui->ArmorWindowSelectedHelmetId() : "-");
    lines.emplace_back("newHelmetWindow", ui && ui->IsPurchaseWindowOpen() ? "1" : "0");
    lines.emplace_back("selected", GameData::Characters::SelectedCharacterId());
    lines.emplace_back("armorWeapons", std::to_string(ShownWeaponIcons()));
    lines.emplace_back("chestHelmetsInPanel", ChestHelmetsInPanel());
    lines.emplace_back("chestTagsCut", ChestTagsCut());
    lines.emplace_back("heroAbovePanel", HeroAbovePanel(ui));
    // The helmet icons drawn grey, and whether that is exactly the locked helmets' icons.
    int grey = 0;
    bool matches = true;
    if (ui) {
      const auto& icons = ui->ArmorWindowHelmets();
      const auto& helmets = GameSettings::CharactersList();
      for (size_t i = 0; i < icons.size() && i < helmets.size(); ++i) {
        if (!icons[i] || !helmets[i]) continue;
        grey += icons[i]->Greyscale() ? 1 : 0;
        const bool locked = GameData::Characters::IsUnlocked(helmets[i]->Id) != SecureBoolean::True();
        matches = matches && icons[i]->Greyscale() == locked;
      }
    }
    lines.emplace_back("greyHelmets", std::to_string(grey));
    lines.emplace_back("greyMeansLocked", matches ? "1" : "0");
  });
  return true;
}();

}  // namespace
}  // namespace korvath
