#pragma once
#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Animator;
class RawImage;
class RenderTexture;

/// Plays grabbed frames back in a picture on the interface: the last moments of a round on the game-over screen
/// and in the share window. It takes the shape of the first frame within its authored size and loops the frames,
/// one every frame time of game time. It shares the frames it shows, so they stay while it does.
class LastMoments final : public Component {
 public:
  /// Remembers the authored size.
  void Initialize();
  /// Shows the frames; with none it stays hidden.
  void Show(std::vector<std::shared_ptr<RenderTexture>> frames, float frameTime);
  /// Lets the frames go and hides.
  void Hide();

  korvath::Animator* Animator() const { return _animator.Get(); }
  size_t FrameCount() const { return _frames.size(); }

  void Describe(Fields& fields) override;

 private:
  void Update() override;
  void Step(bool now);
  void FitTo(const RenderTexture& frame);

  Ref<RawImage> _rawImage;
  Ref<korvath::Animator> _animator;
  float _width = 0;
  float _height = 0;
  double _timestamp = 0;
  std::vector<std::shared_ptr<RenderTexture>> _frames;
  size_t _currentIndex = 0;
  float _frameTime = 0;
  bool _initialized = false;
};

}  // namespace korvath
