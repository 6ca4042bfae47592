#pragma once
#include <array>
#include <utility>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routines.h"

namespace korvath {

class AudioSource;

/// The music director: five looping tracks whose volumes glide each frame towards targets that the round and the
/// level set (round start, revive, game over, reset, each point, entering a world). Enabled exactly while the
/// music is on. Reached through `Instance`, set when it starts.
class MusicScript final : public Component {
 public:
  static inline Ref<MusicScript> Instance;

  /// Running music up, menu melody down (the adventure worlds keep their own track).
  void GameStart();
  /// Running music down, menu melody to 0.8 of full (not in Downhill).
  void GameOver();
  /// Every track to its menu state; the world tracks stop a second later.
  void GameReset();
  /// Past `_melodicStartPoints` the melody swells in long Summerland and Volcano runs.
  void DistUpdate(int points);
  void TropicsStart();
  void GhostvilleStart();
  void DownhillStart();
  /// Applies the stored music switch.
  void UpdateState();

  void Describe(Fields& fields) override;

 private:
  static constexpr float kWorldTrackVolume = 0.6f;
  static constexpr float kGlideRate = 0.3f;       // volume a second, running and melodic tracks
  static constexpr float kWorldGlideRate = 0.6f;  // volume a second, world tracks

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void StartWorldTrack(AudioSource& track);
  std::array<std::pair<AudioSource*, float>, 3> WorldTracks() const;
  static void Glide(AudioSource& track, float target, float rate, float step);

  Ref<AudioSource> _backgroundTrack;
  Ref<AudioSource> _melodicTrack;
  Ref<AudioSource> _tropicsTrack;
  Ref<AudioSource> _ghostvilleTrack;
  Ref<AudioSource> _downhillTrack;
  float _backTargertVol = 0;
  float _melodicTargetVol = 0;
  float _tropicsTargetVol = 0;
  float _ghostvilleTargetVol = 0;
  float _downhillTargetVol = 0;
  float _backMaxVol = 0.5f;
  float _melodicMaxVol = 0.5f;
  int _melodicStartPoints = 60;
  float _previousBackgroundVolume = 0;
  float _previousMelodicVolume = 0;
  RoutineHandle _stopTrackPointer;
};

}  // namespace korvath
