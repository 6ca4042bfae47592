// The playtest's hand in the arsenal. `arm WEAPON [FINDS]` gives the hero a weapon as that many chests would
// (one by default); `spell NAME` gives him a spell from the tower; `place TEMPLATE DX DY` puts a template beside
// him (an orc to strike, say). `print state` tells the monsters killed and the last one's death type, the held
// weapon and its level, the active spell with its energy and readiness, the passive spells, how many of the hero's
// shots are in the air, and whether the portal's charge bar shows.
#include <string>
#include <vector>

#include "Crowd.h"
#include "PlaytestHooks.h"
#include "Script.h"
#include "arsenal/projectiles/AxeProjectile.h"
#include "arsenal/spells/Scroll.h"
#include "arsenal/spells/SpellsData.h"
#include "arsenal/projectiles/ThrowableProjectile.h"
#include "arsenal/projectiles/ThrowingKnifeShellScript.h"
#include "arsenal/projectiles/ThrowingSpearProjectile.h"
#include "arsenal/weapons/Weapon.h"
#include "arsenal/weapons/WeaponsController.h"
#include "core/EnumText.h"
#include "core/data/GameDataTower.h"
#include "enemies/DeathType.h"
#include "enemies/Monster.h"
#include "platform/content/Templates.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Random.h"
#include "platform/scene/Transform.h"
#include "round/CharacterController.h"
#include "round/GameController.h"
#include "ui/TeleportActivationBar.h"

namespace korvath {
namespace {

void Listen();

bool Arm(const ScriptLine& line, std::string& failure) {
  Listen();
  if (line.words.size() < 2 || line.words.size() > 3) return (failure = "usage: arm WEAPON [FINDS]"), false;
  const std::optional<WeaponType> type = ParseEnum<WeaponType>(line.words[1]);
  if (!type) return (failure = "no such weapon: " + line.words[1]), false;
  CharacterController* hero = GameController::PlayerCharacter();
  if (!hero || !hero->Weapons()) return (failure = "no hero with weapons"), false;
  const int finds = line.words.size() == 3 ? std::stoi(line.words[2]) : 1;
  hero->Weapons()->TakeWeapon(*type);
  for (int i = 0; i < finds; ++i) hero->Weapons()->ImproveWeapon(*type);
  return true;
}

bool Place(const ScriptLine& line, std::string& failure) {
  Listen();
  if (line.words.size() != 4) return (failure = "usage: place TEMPLATE DX DY"), false;
  GameObject* original = Templates::Get(line.words[1]);
  if (!original) return (failure = "no such template: " + line.words[1]), false;
  CharacterController* hero = GameController::PlayerCharacter();
  if (!hero) return (failure = "no hero"), false;
  const glm::vec3 at = hero->GetTransform().Position() + glm::vec3(std::stof(line.words[2]), std::stof(line.words[3]), 0);
  Instantiate(*original, at);
  return true;
}

// Every monster death since the game started, and the death type of the last.
int kills = 0;
DeathType lastDeath = DeathType::Undefined;
void OnMonsterDied(Monster& /*monster*/, GameObject* /*source*/, DeathType type) {
  ++kills;
  lastDeath = type;
}

// Subscribed on first use, once the game's statics exist.
void Listen() {
  static const bool listening = (Monster::Died.Add(&OnMonsterDied), true);
  (void)listening;
}

// `spell NAME`: the spell is acquired in a tower built up to its level and selected there, and the hero in the
// round takes it at once, as a selection in the tower's window gives it.
bool GiveSpell(const ScriptLine& line, std::string& failure) {
  Listen();
  if (line.words.size() != 2) return (failure = "usage: spell NAME"), false;
  const std::optional<SpellType> type = ParseEnum<SpellType>(line.words[1]);
  if (!type) return (failure = "no such spell: " + line.words[1]), false;
  const SpellsData::DictionaryElement* entry = SpellsData::GetElementBySpellType(*type);
  if (!entry) return (failure = "the catalogue has no " + line.words[1]), false;
  GameData::Tower::SetSpellAcquisitionState(*type, true);
  if (GameData::Tower::CurrentLevel().Value().Decoded() < entry->Value().LevelAvailability())
    GameData::Tower::CurrentLevel().SetValue(SecureInt32(entry->Value().LevelAvailability()));
  GameData::Tower::SelectedSpellType().SetValue(*type);
  if (CharacterController* hero = GameController::PlayerCharacter()) hero->PickUpScroll(*entry);
  return true;
}

template <typename T>
int Count() {
  return static_cast<int>(GameObject::FindObjectsOfType<T>().size());
}

}  // namespace

namespace {
constexpr float kBehindTheCamera = 25;  // units behind the hero: out of view in either orientation
}  // namespace

void Crowd::Keep(int count) {
  Listen();
  CharacterController* hero = GameController::PlayerCharacter();
  if (!hero || hero->IsDead || !GameController::isGameStarted) return;
  hero->SetInvulnerability(3600);
  if (Scroll* spell = hero->ActiveScroll(); spell && spell->IsReady) hero->UseScroll();
  int alive = 0;
  for (const Monster* monster : GameObject::FindObjectsOfType<Monster>())
    if (!monster->IsDead) ++alive;
  // The road's blocks take their dead orcs with them when they go behind the camera; the crowd's own do too.
  static std::vector<Ref<Monster>> crowd;
  const glm::vec3 at = hero->GetTransform().Position();
  std::erase_if(crowd, [&](const Ref<Monster>& orc) {
    if (!orc) return true;
    if (!orc->IsDead || orc->GetTransform().Position().x > at.x - kBehindTheCamera) return false;
    Destroy(orc->GetGameObject());
    return true;
  });
  GameObject* orc = Templates::Get("enemies/plain");
  if (!orc || alive >= count) return;
  crowd.emplace_back(Instantiate(*orc, glm::vec3(at.x + Random::Range(4.0f, 16.0f), at.y + 1.5f, 0)).GetComponent<Monster>());
}

namespace {

[[maybe_unused]] const bool registered = [] {
  PlaytestHooks::AddCommand("arm", &Arm);
  PlaytestHooks::AddCommand("place", &Place);
  PlaytestHooks::AddCommand("spell", &GiveSpell);
  PlaytestHooks::AddStatePrinter([](PlaytestHooks::StateLines& lines) {
    Listen();
    lines.emplace_back("kills", std::to_string(kills));
    lines.emplace_back("lastDeath", std::to_string(static_cast<int>(lastDeath)));
    CharacterController* hero = GameController::PlayerCharacter();
    Weapon* held = hero && hero->Weapons() ? hero->Weapons()->Active() : nullptr;
    lines.emplace_back("weapon", held ? std::string(EnumText(held->Type())) : "");
    lines.emplace_back("weaponLevel", held ? std::to_string(held->Level().Value()) : "0");
    Scroll* spell = hero ? hero->ActiveScroll() : nullptr;
    lines.emplace_back("spell", spell ? std::string(EnumText(spell->SpellType())) : "");
    lines.emplace_back("spellEnergy", spell ? std::to_string(spell->Energy) : "0");
    lines.emplace_back("spellReady", spell && spell->IsReady ? "1" : "0");
    lines.emplace_back("passiveSpells", std::to_string(hero ? hero->PassiveSpells().size() : 0));
    lines.emplace_back("portalBar", TeleportActivationBar::IsActive() ? "1" : "0");
    lines.emplace_back("shots", std::to_string(Count<ThrowableProjectile>() + Count<ThrowingKnifeShellScript>() +
                                               Count<AxeProjectile>() + Count<ThrowingSpearProjectile>()));
  });
  return true;
}();

}  // namespace
}  // namespace korvath
