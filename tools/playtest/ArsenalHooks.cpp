// The playtest's hand in the arsenal. `arm WEAPON [FINDS]` gives the hero a weapon as that many chests would
// (one by default); `find WEAPON` sets road chests down on the hero, one after another, until one hands him that
// weapon; `strike SECONDS [FROM TO]` times a dash or a shot at the orc ahead; `silent SECONDS` fails on any frame in
// which the held weapon sounds or a shot flies; `unhurt` keeps the hero from harm; `spell NAME` gives him a spell
// from the tower; `place TEMPLATE DX DY` puts a template beside him (an orc to strike, say). `print state` tells
// the monsters killed, the last one's death type and whether its shield was up, the hero's strikes that left their
// orc standing (`bumps`), the held weapon, its level and whether its own sound plays, the living orcs whose shield
// is up, the active spell with its energy, readiness and kills since its last use, the passive spells and their
// kills, how many of the hero's shots and blasts
// are in the air, and how many creatures his spells made and shots they sent are about, and whether the portal's charge
// bar shows.
#include <cmath>
#include <string>
#include <vector>

#include "Crowd.h"
#include "GameProcess.h"
#include "PlaytestHooks.h"
#include "RoundProbe.h"
#include "Script.h"
#include "arsenal/projectiles/AxeProjectile.h"
#include "arsenal/projectiles/BombProjectile.h"
#include "arsenal/projectiles/Cannonball.h"
#include "arsenal/projectiles/RocketProjectile.h"
#include "arsenal/projectiles/ThrowableProjectile.h"
#include "arsenal/projectiles/ThrowingKnifeShellScript.h"
#include "arsenal/projectiles/ThrowingSpearProjectile.h"
#include "arsenal/spells/DiveScroll.h"
#include "arsenal/spells/HammerSpell.h"
#include "arsenal/spells/Scroll.h"
#include "arsenal/spells/SpellsData.h"
#include "arsenal/spells/familiars/ArmageddonSphereSpell.h"
#include "arsenal/spells/familiars/FlyingFollower.h"
#include "arsenal/spells/summons/DragonStorm.h"
#include "arsenal/spells/summons/GreatHammerSpell.h"
#include "arsenal/spells/summons/OrbOfVoidSpell.h"
#include "arsenal/spells/summons/SoulEaterSpell.h"
#include "arsenal/weapons/Weapon.h"
#include "arsenal/weapons/WeaponsController.h"
#include "core/EnumText.h"
#include "core/data/GameDataTower.h"
#include "enemies/DeathType.h"
#include "enemies/Monster.h"
#include "level/ChestScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Templates.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/support/Random.h"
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
  const glm::vec3 at =
      hero->GetTransform().Position() + glm::vec3(std::stof(line.words[2]), std::stof(line.words[3]), 0);
  Instantiate(*original, at);
  return true;
}

// The weapon the last road chest handed out.
WeaponType lastFind = WeaponType::None;
void OnChestOpened(ChestScript& /*chest*/, CharacterController& /*hero*/, WeaponType type) { lastFind = type; }

constexpr int kMostChests = 40;  // a set holds at most seven weapons: forty draws all but surely hold each

bool Find(const ScriptLine& line, std::string& failure) {
  Listen();
  if (line.words.size() != 2) return (failure = "usage: find WEAPON"), false;
  const std::optional<WeaponType> type = ParseEnum<WeaponType>(line.words[1]);
  if (!type) return (failure = "no such weapon: " + line.words[1]), false;
  GameObject* chest = Templates::Get("pickups/chest");
  if (!chest) return (failure = "no road chest template"), false;
  GameProcess& game = GameProcess::Current();
  for (int placed = 0; placed < kMostChests; ++placed) {
    CharacterController* hero = GameController::PlayerCharacter();
    if (!hero || hero->IsDead) return (failure = "no living hero"), false;
    lastFind = WeaponType::None;
    Ref<ChestScript> made(
        *Instantiate(*chest, hero->GetTransform().Position() + glm::vec3(0, 1, 0)).GetComponent<ChestScript>());
    for (int frame = 0; frame < 120 && made && !made->IsOpen; ++frame) game.RunFrames(1);
    if (!made || !made->IsOpen) return (failure = "the hero did not open the chest set down on him"), false;
    Destroy(made->GetGameObject());  // opened, it would stay where it fell, and the next ones pile up on it
    if (lastFind == *type) return true;
  }
  failure = std::to_string(kMostChests) + " chests handed out no " + line.words[1];
  return false;
}

// `strike SECONDS [FROM TO]`: waits, running frames, until a living orc stands on the ground ahead of the hero,
// FROM to TO units away (0.8 to 3 by default: within a dash) and at his height (so the hero is down too), and taps the
// play field then, as a player times a dash into an orc, or a shot at one.
bool Strike(const ScriptLine& line, std::string& failure) {
  if (line.words.size() != 2 && line.words.size() != 4) return (failure = "usage: strike SECONDS [FROM TO]"), false;
  const float from = line.words.size() == 4 ? std::stof(line.words[2]) : 0.8f;
  const float reach = line.words.size() == 4 ? std::stof(line.words[3]) : 3;
  GameProcess& game = GameProcess::Current();
  const int frames = static_cast<int>(std::stod(line.words[1]) * 60);
  for (int frame = 0; frame < frames; ++frame) {
    CharacterController* hero = GameController::PlayerCharacter();
    if (!hero || hero->IsDead) return (failure = "no living hero"), false;
    const glm::vec3 at = hero->GetTransform().Position();
    bool ready = false;
    for (const Monster* orc : GameObject::FindObjectsOfType<Monster>()) {
      const glm::vec3 there = orc->GetTransform().Position();
      if (!orc->IsDead && orc->isGrounded && there.x - at.x > from && there.x - at.x < reach &&
          std::abs(there.y - at.y) < 0.8f)
        ready = true;
    }
    if (ready) {
      const std::optional<glm::vec2> field = RoundProbe::FreePoint();
      if (!field) return (failure = "no point of the play field is free of controls"), false;
      game.Tap(*field);
      return true;
    }
    game.RunFrames(1);
  }
  failure = "no orc stood within a dash of the hero";
  return false;
}

// `unhurt`: the hero cannot be hurt for the rest of his round, as in the crowd bench.
bool Unhurt(const ScriptLine& line, std::string& failure) {
  if (line.words.size() != 1) return (failure = "usage: unhurt"), false;
  CharacterController* hero = GameController::PlayerCharacter();
  if (!hero || hero->IsDead) return (failure = "no living hero"), false;
  hero->SetInvulnerability(3600);
  return true;
}

// Every monster death since the game started, and the death type of the last.
int kills = 0;
DeathType lastDeath = DeathType::Undefined;
bool lastShielded = false;  // the last one died behind its raised shield
void OnMonsterDied(Monster& monster, GameObject* /*source*/, DeathType type) {
  ++kills;
  lastDeath = type;
  lastShielded = monster.ShieldOn;
}

// Every strike of the hero that left its orc standing.
int bumps = 0;
void OnHeroBumped(CharacterController& /*hero*/) { ++bumps; }

// Subscribed on first use, once the game's statics exist.
void Listen() {
  static const bool listening = (Monster::Died.Add(&OnMonsterDied), ChestScript::Opened.Add(&OnChestOpened),
                                 CharacterController::Bumped.Add(&OnHeroBumped), true);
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

Weapon* Held() {
  CharacterController* hero = GameController::PlayerCharacter();
  return hero && hero->Weapons() ? hero->Weapons()->Active() : nullptr;
}

// The held weapon's own sound plays.
bool Sounding() {
  Weapon* held = Held();
  if (!held) return false;
  for (const AudioSource* source : held->GetGameObject().GetComponentsInChildren<AudioSource>(true))
    if (source->IsPlaying()) return true;
  return false;
}

// The hero's shots, thrown weapons and bombs in the air.
int Shots() {
  return Count<ThrowableProjectile>() + Count<ThrowingKnifeShellScript>() + Count<AxeProjectile>() +
         Count<ThrowingSpearProjectile>() + Count<Cannonball>() + Count<RocketProjectile>() + Count<BombProjectile>();
}

// The creatures the spells made: dragons, hammers, the orb, the beast and the familiars.
int Summoned() {
  return Count<MagicDragon>() + Count<GreatHammer>() + Count<OrbOfVoidCenter>() + Count<SoulEater>() +
         Count<FlyingFollower>();
}

// What the spells sent out: the familiars' shots, meteors and their blasts, thrown hammers and ghost axes.
int SpellShots() {
  return Count<FollowerProjectile>() + Count<ASMeteor>() + Count<MeteorExplosion>() + Count<HammerSpellProjectile>() +
         Count<GhostAxeScript>();
}

// `silent SECONDS`: runs the game that long and fails at the first frame in which the held weapon sounds or a shot
// of the hero's is in the air.
bool Silent(const ScriptLine& line, std::string& failure) {
  if (line.words.size() != 2) return (failure = "usage: silent SECONDS"), false;
  GameProcess& game = GameProcess::Current();
  const int frames = static_cast<int>(std::stod(line.words[1]) * 60);
  for (int frame = 0; frame < frames; ++frame) {
    game.RunFrames(1);
    if (Sounding()) return (failure = "the weapon sounded " + std::to_string(frame + 1) + " frames in"), false;
    if (Shots() > 0) return (failure = "a shot flew " + std::to_string(frame + 1) + " frames in"), false;
  }
  return true;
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
  crowd.emplace_back(
      Instantiate(*orc, glm::vec3(at.x + Random::Range(4.0f, 16.0f), at.y + 1.5f, 0)).GetComponent<Monster>());
}

namespace {

[[maybe_unused]] const bool registered = [] {
  PlaytestHooks::AddCommand("arm", &Arm);
  PlaytestHooks::AddCommand("find", &Find);
  PlaytestHooks::AddCommand("strike", &Strike);
  PlaytestHooks::AddCommand("silent", &Silent);
  PlaytestHooks::AddCommand("unhurt", &Unhurt);
  PlaytestHooks::AddCommand("place", &Place);
  PlaytestHooks::AddCommand("spell", &GiveSpell);
  PlaytestHooks::AddStatePrinter([](PlaytestHooks::StateLines& lines) {
    Listen();
    lines.emplace_back("kills", std::to_string(kills));
    lines.emplace_back("bumps", std::to_string(bumps));
    lines.emplace_back("lastDeath", std::string(EnumText(lastDeath)));
    lines.emplace_back("lastShielded", lastShielded ? "1" : "0");
    CharacterController* hero = GameController::PlayerCharacter();
    Weapon* held = Held();
    lines.emplace_back("weapon", held ? std::string(EnumText(held->Type())) : "");
    lines.emplace_back("weaponLevel", held ? std::to_string(held->Level().Value()) : "0");
    lines.emplace_back("weaponSound", Sounding() ? "1" : "0");
    Scroll* spell = hero ? hero->ActiveScroll() : nullptr;
    lines.emplace_back("spell", spell ? std::string(EnumText(spell->SpellType())) : "");
    lines.emplace_back("spellEnergy", spell ? std::to_string(spell->Energy) : "0");
    lines.emplace_back("spellKills", spell ? std::to_string(spell->KillCounter) : "0");
    lines.emplace_back("spellReady", spell && spell->IsReady ? "1" : "0");
    lines.emplace_back("passiveSpells", std::to_string(hero ? hero->PassiveSpells().size() : 0));
    int passiveKills = 0;
    if (hero)
      for (const auto& passive : hero->PassiveSpells())
        if (passive) passiveKills += passive->KillCounter;
    lines.emplace_back("passiveKills", std::to_string(passiveKills));
    int shieldsUp = 0;
    for (const Monster* monster : GameObject::FindObjectsOfType<Monster>())
      if (!monster->IsDead && monster->ShieldOn) ++shieldsUp;
    lines.emplace_back("shieldsUp", std::to_string(shieldsUp));
    lines.emplace_back("portalBar", TeleportActivationBar::IsActive() ? "1" : "0");
    lines.emplace_back("shots", std::to_string(Shots()));
    lines.emplace_back("summoned", std::to_string(Summoned()));
    lines.emplace_back("spellShots", std::to_string(SpellShots()));
  });
  return true;
}();

}  // namespace
}  // namespace korvath
