/*
 * Loops a list of captured frames in a raw image. Show filters the frames, fits the picture to the
 * first one, draws it at once and leaves the timing to Update, which advances through Step. Hide
 * gives up the shared frames and clears the image.
 */
#include "ui/LastMoments.h"

#include "platform/animation/Animator.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/RectTransform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace korvath {

KORVATH_COMPONENT(LastMoments);

void LastMoments::Describe(Fields& fields) {
  fields("_rawImage", _rawImage);
  fields("_animator", _animator).Optional();
}

void LastMoments::Initialize() {
  if (RectTransform* rect = GetComponent<RectTransform>()) {
    _width = rect->SizeDelta().x;
    _height = rect->SizeDelta().y;
  }
  _initialized = true;
}

void LastMoments::Show(std::vector<std::shared_ptr<RenderTexture>> frames, float frameTime) {
  std::erase_if(frames, [](const std::shared_ptr<RenderTexture>& frame) { return !frame || frame->Released(); });
  // With no usable frame nothing is touched, so whatever was showing before stays as it was.
  if (frames.empty()) return;
  // The authored size must be remembered before FitTo overwrites it, or later fits would start
  // from an already fitted size.
  if (!_initialized) Initialize();
  FitTo(*frames.front());
  _frames = std::move(frames);
  _frameTime = frameTime;
  _currentIndex = 0;
  Step(true);
  // A single frame is a still picture and needs no updates.
  SetEnabled(_frames.size() > 1);
  GetGameObject().SetActive(true);
}

void LastMoments::Hide() {
  _frames.clear();
  if (_rawImage) _rawImage->SetTexture(nullptr);
  GetGameObject().SetActive(false);
}

void LastMoments::Update() {
  if (_frames.size() > 1) Step(false);
}

void LastMoments::Step(bool now) {
  // The wait is measured from the last draw, so after a long stall one frame is drawn and the
  // missed ones are not caught up.
  if (_frames.empty() || (!now && Time::Now() - _timestamp <= _frameTime)) return;
  if (_rawImage) _rawImage->SetTexture(_frames[_currentIndex]);
  _currentIndex = (_currentIndex + 1) % _frames.size();
  _timestamp = Time::Now();
}

void LastMoments::FitTo(const RenderTexture& frame) {
  RectTransform* rect = GetComponent<RectTransform>();
  if (!rect || frame.Width() <= 0 || frame.Height() <= 0) return;
  const float aspect = static_cast<float>(frame.Width()) / static_cast<float>(frame.Height());
  // A wide frame keeps the authored height and gets a new width; a tall or square one keeps the
  // width. At width 270, a 1080 x 1920 frame gets height 270 / 0.5625 = 480.
  if (frame.Width() > frame.Height())
    rect->SetSizeDelta({aspect * _height, _height});
  else
    rect->SetSizeDelta({_width, _width / aspect});
}

}  // namespace korvath
