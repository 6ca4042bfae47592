#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Observable.h"
#include "core/SingletonResourcesAsset.h"
#include "platform/canvas/CanvasMaterial.h"
#include "platform/scene/Ref.h"
#include "platform/support/Color.h"
#include "platform/text/SystemLanguage.h"
#include "platform/time/DateTime.h"

namespace korvath {

class CharacterController;
class Sprite;

/// The designer settings (content/tables/GameSettings.xml), read through static properties of the same names, and
/// a handful of local counters and flags kept in the plain preference layer. Times are in seconds; "rounds" are
/// the session count `GameSessionsAmount`. While the table is missing every authored value reads as its
/// default here (and each read logs that the table is missing).
class GameSettings final : public SingletonResourcesAsset<GameSettings> {
 public:
  GameSettings() = default;
  void Describe(Fields& fields) override;

  /// The helmets' hero templates; entry 0 is the default helmet, which every player owns.
  static const std::vector<Ref<CharacterController>>& CharactersList() { return Get()._charactersList; }
  /// The preview of the first listed helmet with that serialisation number; a stand-in picture for none.
  static Sprite* GetCharacterIconByIndex(int serializationIndex);
  /// The helmets that may be offered for a test drive.
  static const std::vector<Ref<CharacterController>>& TestDriveHelmets() { return Get()._testDriveHelmets; }
  /// The interface's plain look and its grey one (locked items), each made once from its authored shader.
  static const CanvasMaterial& UIDefaultMaterial();
  static const CanvasMaterial& UIGrayscaleMaterial();

  static float GoldAdsPeriod() { return Get()._goldAdsPeriod; }
  static float DailyCrownsOfferInitialOffset() { return Get()._dailyCrownsOfferInitialOffset; }
  static float DailyCrownsOfferPeriod() { return Get()._dailyCrownsOfferPeriod; }
  /// Stars to build each tower level; its length is the tower's highest level.
  static const std::vector<int32_t>& TowerLevelUpgradePrices() { return Get()._towerLevelUpgradePrices; }
  static int32_t TowerPowerUpgradePriceIncrement() { return Get()._towerPowerUpgradePriceIncrement; }
  static int32_t TowerUnlockRound() { return Get()._towerUnlockRound; }
  static int32_t RecordButtonUnlockRound() { return Get()._recordButtonUnlockRound; }
  static float WinterPackWindowDisplayTimeOffset() { return Get()._winterPackWindowDisplayTimeOffset; }
  static float SummerPackWindowDisplayTimeOffset() { return Get()._summerPackWindowDisplayTimeOffset; }
  static float TempOfferWindowDisplayTimeOffset() { return Get()._tempOfferWindowDisplayTimeOffset; }
  static int32_t ReviveUnlockRound() { return Get()._reviveUnlockRound; }
  static int32_t KingsChestStartCoinsReward() { return Get()._kingsChestStartCoinsReward; }
  static float PowerSpellDamageMultiplier() { return Get()._powerSpellDamageMultiplier; }
  static Color ActiveSpellBackgroundColor() { return Get()._activeSpellBackgroundColor; }
  static Color PassiveSpellBackgroundColor() { return Get()._passiveSpellBackgroundColor; }
  static const std::string& AndroidAppLink() { return Get()._androidAppLink; }
  static const std::string& FacebookGroupLink() { return Get()._facebookGroupLink; }
  static const std::string& VKontakteGroupLink() { return Get()._vkGroupLink; }
  static const std::string& WeiboGroupLink() { return Get()._weiboGroupLink; }
  static int32_t ParallelChestUnlockPrice() { return Get()._parallelChestUnlockPrice; }
  static float FollowersTestDriveTimeOffset() { return Get()._followersTestDriveTimeOffset; }
  static int32_t FollowersTestDriveCount() { return Get()._followersTestDriveCount; }
  static float NormalTestDriveTimeOffset() { return Get()._normalTestDriveTimeOffset; }
  static int32_t NormalTestDriveCount() { return Get()._normalTestDriveCount; }
  static float InterstitialsTimeInterval() { return Get()._interstitialsTimeInterval; }
  static float IntrusiveInterstitialsInterval() { return Get()._intrusiveInterstitialsInterval; }
  static int32_t InterstitialsRoundsInterval() { return Get()._interstitialsRoundsInterval; }
  static float InterstitialsRewardedAdTimeOffset() { return Get()._interstitialsRewardedAdTimeOffset; }
  static float EnergyRestorePeriod() { return Get()._energyRestorePeriod; }
  static int32_t MaxEnergyCount() { return Get()._maxEnergyCount; }
  static float RestoreEnergyAdPeriod() { return Get()._restoreEnergyAdPeriod; }
  static int32_t AdventuresPortalRoundAvailability() { return Get()._adventuresPortalRoundAvailability; }
  static float AdventuresPortalInitialDelay() { return Get()._adventuresPortalInitialAvailabilityDelay; }

  // Local values, in the plain preference layer.
  static int GameSessionsAmount();
  /// A negative count is refused and logged.
  static void SetGameSessionsAmount(int value);
  /// The stored language, or the device's while none is stored.
  static SystemLanguage Language();
  static void SetLanguage(SystemLanguage language);
  /// King's chests opened so far; every change marks the cloud copy.
  static Observable<int>& KingChestsAmount();
  static bool DontAskForNotification();
  static void SetDontAskForNotification(bool value);
  static void SetIsRateButtonPressed(bool value);
  static void SetIsFollowUsPressed(bool value);
  static bool IsLocalSocialAutoAuthenticationRequired();
  static void SetIsLocalSocialAutoAuthenticationRequired(bool value);
  static bool IsConnectedToFacebook();
  static void SetIsConnectedToFacebook(bool value);
  static DateTime NextTestDriveTime();
  static void SetNextTestDriveTime(DateTime value);
  /// When the "gold" rewarded advertisement is next available; now on a fresh install.
  static Observable<DateTime>& NextAdTime();
  static Observable<int>& AdsCompleted();

 private:
  static const GameSettings& Get();

  std::vector<Ref<CharacterController>> _charactersList;
  std::vector<Ref<CharacterController>> _testDriveHelmets;
  Ref<Sprite> _unknownCharacterIcon;
  CanvasShader _uiDefaultShader = CanvasShader::Default;
  CanvasShader _uiGrayscaleShader = CanvasShader::Grayscale;
  float _goldAdsPeriod = 0;
  float _dailyCrownsOfferInitialOffset = 0;
  float _dailyCrownsOfferPeriod = 0;
  std::vector<int32_t> _towerLevelUpgradePrices;
  int32_t _towerPowerUpgradePriceIncrement = 0;
  int32_t _towerUnlockRound = 0;
  int32_t _recordButtonUnlockRound = 0;
  float _winterPackWindowDisplayTimeOffset = 0;
  float _summerPackWindowDisplayTimeOffset = 0;
  float _tempOfferWindowDisplayTimeOffset = 0;
  int32_t _reviveUnlockRound = 0;
  int32_t _kingsChestStartCoinsReward = 0;
  float _powerSpellDamageMultiplier = 0;
  Color _activeSpellBackgroundColor;
  Color _passiveSpellBackgroundColor;
  std::string _androidAppLink;
  std::string _facebookGroupLink;
  std::string _vkGroupLink;
  std::string _weiboGroupLink;
  int32_t _parallelChestUnlockPrice = 0;
  float _followersTestDriveTimeOffset = 0;
  int32_t _followersTestDriveCount = 0;
  float _normalTestDriveTimeOffset = 0;
  int32_t _normalTestDriveCount = 0;
  float _interstitialsTimeInterval = 0;
  float _intrusiveInterstitialsInterval = 0;
  int32_t _interstitialsRoundsInterval = 0;
  float _interstitialsRewardedAdTimeOffset = 0;
  float _energyRestorePeriod = 0;
  int32_t _maxEnergyCount = 0;
  float _restoreEnergyAdPeriod = 0;
  int32_t _adventuresPortalRoundAvailability = 0;
  float _adventuresPortalInitialAvailabilityDelay = 0;
};

}  // namespace korvath
