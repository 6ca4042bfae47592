#include "core/data/GameDataSettings.h"

#include "core/PlayerPrefs.h"

namespace korvath {
namespace {

ScreenOrientation _screenOrientation = ScreenOrientation::AutoRotation;
ScreenOrientation appliedOrientation = ScreenOrientation::AutoRotation;

// The switches are integers that are on exactly when 1.
bool Switch(std::string_view key) { return PlayerPrefs::GetInt(key, 0) == 1; }
void SetSwitch(std::string_view key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }

}  // namespace

bool GameData::Settings::IsSoundsTurnedOff() { return Switch("IsSoundsTurnedOff"); }
void GameData::Settings::SetIsSoundsTurnedOff(bool value) { SetSwitch("IsSoundsTurnedOff", value); }
bool GameData::Settings::IsMusicTurnedOff() { return Switch("Mute"); }
void GameData::Settings::SetIsMusicTurnedOff(bool value) { SetSwitch("Mute", value); }
bool GameData::Settings::IsBloodTurnedOff() { return Switch("NoBlood"); }
void GameData::Settings::SetIsBloodTurnedOff(bool value) { SetSwitch("NoBlood", value); }
bool GameData::Settings::IsHapticFeedbackTurnedOff() {
  return PlayerPrefs::GetBoolean("IsHapticFeedbackTurnedOff", false);
}
void GameData::Settings::SetIsHapticFeedbackTurnedOff(bool value) {
  PlayerPrefs::SetBoolean("IsHapticFeedbackTurnedOff", value);
}

ScreenOrientation GameData::Settings::ScreenOrientation() { return _screenOrientation; }
void GameData::Settings::SetScreenOrientation(korvath::ScreenOrientation orientation) {
  _screenOrientation = orientation;
  ApplyScreenOrientation(orientation);
}

void GameData::Settings::ApplyScreenOrientation(korvath::ScreenOrientation orientation) {
  // On the desktop the window's shape is the orientation, so there is no device rotation to lock; what is kept
  // here is which rotations the game allows.
  appliedOrientation = orientation;
}

bool GameData::Settings::IsRotationAllowed(korvath::ScreenOrientation orientation) {
  return appliedOrientation == korvath::ScreenOrientation::AutoRotation || appliedOrientation == orientation;
}

}  // namespace korvath
