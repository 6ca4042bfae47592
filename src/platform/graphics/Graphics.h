#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "platform/graphics/DrawList.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Registry.h"
#include "platform/scene/Ref.h"
#include "platform/scene/System.h"

namespace korvath {

class Camera;
class ParticleSystem;
class RenderTexture;
class Renderer;
class TrailRenderer;

/// The drawing system: it knows every renderer and camera, moves particles and trails after the late updates,
/// works out visibility each frame, and draws the frame through the display when drawing is on.
///
/// Fill rate is what costs on a phone: the sky is the only layer that covers the whole screen.
class Graphics final : public System {
 public:
  static Graphics& Get();

  /// Whether frames are drawn (on by default; the playtest draws only for screenshots and captures).
  bool Drawing() const { return _drawing; }
  void SetDrawing(bool drawing) { _drawing = drawing; }

  /// Visibility, then (when `draw` and a display is open) the frame, then each camera's `Rendered` event.
  void EndFrame(bool draw);
  /// Works out visibility against every enabled camera and fires the transitions.
  void UpdateVisibility();
  /// Draws every camera into the display's frame, then the interface, and shows it; returns the draw calls made.
  int Draw(bool present = true);
  /// Draws `camera` (the main one when null) into an off-screen texture of `size` pixels (the screen's size
  /// when zero) and reads it back. Empty (logged) without a display or a camera.
  Image Capture(Camera* camera = nullptr, glm::ivec2 size = {0, 0});
  /// The same drawing, kept as a texture on the graphics side; null (logged) without a display or a camera.
  std::shared_ptr<RenderTexture> Grab(Camera* camera = nullptr, glm::ivec2 size = {0, 0});

  /// The frame size in pixels: the screen's, which follows the display's drawable size.
  glm::ivec2 ScreenSize() const;
  /// The atlas's densities (pixels per world unit, per canvas unit) for a frame of that many pixels; the same in
  /// either orientation.
  static glm::vec2 ArtDensity(glm::vec2 pixels);

  /// Adds every visible renderer's geometry for `view` to `list` (tools and the benchmark call this directly).
  void Collect(const View& view, DrawList& list);
  int LastDrawCalls() const { return _lastDrawCalls; }
  size_t LastItemCount() const { return _list.ItemCount(); }

  const Registry<Camera>& Cameras() const { return _cameras; }
  const Registry<Renderer>& Renderers() const { return _renderers; }
  Registry<Renderer>& RendererRegistry() { return _renderers; }
  Registry<Camera>& CameraRegistry() { return _cameras; }
  Registry<ParticleSystem>& ParticleSystems() { return _particleSystems; }
  Registry<TrailRenderer>& Trails() { return _trails; }

  /// The window's size, after its events were read, goes to the screen.
  void PollInput() override;
  /// Particles and trails move on by the frame's time.
  void AfterLateUpdate() override;
  void Render() override { EndFrame(_drawing); }

 private:
  Graphics() = default;
  std::vector<Camera*> ActiveCameras() const;
  void UpdateDensity();
  int DrawCameras(const std::vector<Camera*>& cameras, glm::vec2 pixels);

  Registry<Renderer> _renderers;
  Registry<Camera> _cameras;
  Registry<ParticleSystem> _particleSystems;
  Registry<TrailRenderer> _trails;
  // Scratch of the visibility pass, kept so that a frame allocates nothing.
  std::vector<View> _views;
  std::vector<Renderer*> _changed;
  std::vector<Ref<Renderer>> _changedRefs;
  DrawList _list;
  int _lastDrawCalls = 0;
  bool _drawnBefore = false;  // a frame has been drawn since the start
  bool _drawing = true;
};

}  // namespace korvath
