/*
 * Runs the drawing side of a frame over registries of renderers, cameras, particle systems and
 * trails. Effects advance after the late updates; then EndFrame settles visibility, draws if asked
 * and raises each active camera's event. Draw and Grab both prepare the atlas first and go through
 * DrawCameras, which refills the one shared draw list for each camera in turn. Draw targets the
 * display's frame, Grab a texture of its own.
 */
#include "platform/graphics/Graphics.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "platform/canvas/CanvasRenderer.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Display.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/SpriteAtlas.h"
#include "platform/graphics/TrailRenderer.h"
#include "platform/input/Screen.h"
#include "platform/scene/ComponentHooks.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Log.h"
#include "platform/time/Time.h"

namespace korvath {
namespace {

// The art is drawn for the nearest views the game uses: 6 units above and below the centre in landscape and 9 in
// portrait. Interface art is drawn for a canvas whose short side is 720 units.
constexpr float kLandscapeHalfHeight = 6;
constexpr float kPortraitHalfHeight = 9;
constexpr float kCanvasShortSide = 720;

bool Drawable(const Renderer& renderer) { return renderer.GetGameObject().InScene() && renderer.IsActiveAndEnabled(); }

// Late in the frame's steps: after the game's own systems have moved things.
constexpr int kSystemOrder = 100;

}  // namespace

Graphics& Graphics::Get() {
  static Graphics& graphics = []() -> Graphics& {
    // Never destroyed: components that outlive it at exit still leave its registries.
    static Graphics& instance = *new Graphics();
    // Runs within the first call's static initialisation, so the system joins the frame loop once
    // however often Get is called.
    FrameLoop::Add(instance, kSystemOrder);
    return instance;
  }();
  return graphics;
}

// Each particle system picks scaled or unscaled time for itself; trails take scaled time. Those
// out of the scene or disabled stand still.
void Graphics::AfterLateUpdate() {
  float scaled = Time::DeltaTime(), unscaled = Time::UnscaledDeltaTime();
  for (size_t i = 0; i < _particleSystems.Size(); ++i) {
    ParticleSystem& system = _particleSystems[i];
    if (system.GetGameObject().InScene() && system.IsActiveAndEnabled())
      ComponentHooks::Guard(&system, "Simulate", [&] { system.Simulate(system.UnscaledTime() ? unscaled : scaled); });
  }
  for (size_t i = 0; i < _trails.Size(); ++i) {
    TrailRenderer& trail = _trails[i];
    if (trail.GetGameObject().InScene() && trail.IsActiveAndEnabled())
      ComponentHooks::Guard(&trail, "Advance", [&] { trail.Advance(scaled); });
  }
}

glm::ivec2 Graphics::ScreenSize() const { return Screen::Size(); }

void Graphics::PollInput() {
  // The host pumps the window's events earlier in this step; a resize among them is read back here.
  Display* display = Display::Current();
  // Offscreen the size flows the other way, from Screen to the frame, so there is nothing to read
  // back from a window.
  if (display && !display->Offscreen()) display->Refresh();
}

std::vector<Camera*> Graphics::ActiveCameras() const {
  std::vector<Camera*> cameras;
  for (size_t i = 0; i < _cameras.Size(); ++i)
    if (_cameras[i].GetGameObject().InScene() && _cameras[i].IsActiveAndEnabled()) cameras.push_back(&_cameras[i]);
  // Lower depths draw first and end up underneath. The stable sort keeps registry order between
  // equal depths, so their layering does not change from frame to frame.
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->Depth() < b->Depth(); });
  return cameras;
}

// Works in two passes: every flag is brought up to date first, and only then are the hooks called,
// so a handler that asks about another renderer sees this frame's answer. With no active camera
// every renderer counts as invisible.
void Graphics::UpdateVisibility() {
  std::vector<Camera*> cameras = ActiveCameras();
  glm::vec2 pixels(ScreenSize());
  std::vector<View>& views = _views;
  views.clear();
  for (Camera* camera : cameras) views.push_back(camera->GetView(pixels));

  _changed.clear();
  for (size_t r = 0; r < _renderers.Size(); ++r) {
    Renderer* renderer = &_renderers[r];
    bool visible = false;
    glm::vec2 min, max;
    if (!views.empty() && Drawable(*renderer) && renderer->WorldBounds(min, max))
      visible = std::any_of(views.begin(), views.end(), [&](const View& view) { return view.Overlaps(min, max); });
    // Only transitions go further; a renderer that stays in or out of view causes no calls.
    if (visible == renderer->_visible) continue;
    renderer->_visible = visible;
    _changed.push_back(renderer);
  }
  // Handlers may add renderers or components: walk by index, and hold each renderer by reference.
  _changedRefs.assign(_changed.begin(), _changed.end());
  for (size_t c = 0; c < _changedRefs.size(); ++c) {
    Ref<Renderer> ref = _changedRefs[c];
    Renderer* renderer = ref.Get();
    if (!renderer) continue;
    bool visible = renderer->_visible;
    GameObject& object = renderer->GetGameObject();
    // Every component on the object is told, not just the renderer. The size is read again each
    // time round because a handler may add components.
    for (size_t i = 0; i < object.Components().size(); ++i) {
      Component& component = *object.Components()[i];
      if (visible)
        ComponentHooks::OnBecameVisible(component);
      else
        ComponentHooks::OnBecameInvisible(component);
    }
  }
}

// Tests against the given view instead of the stored visible flag, which is true when any camera
// sees the renderer; each camera thus gets only what it can show.
void Graphics::Collect(const View& view, DrawList& list) {
  for (size_t i = 0; i < _renderers.Size(); ++i) {
    Renderer* renderer = &_renderers[i];
    glm::vec2 min, max;
    if (!Drawable(*renderer) || !renderer->WorldBounds(min, max) || !view.Overlaps(min, max)) continue;
    ComponentHooks::Guard(renderer, "Draw", [&] { renderer->Draw(list); });
  }
}

glm::vec2 Graphics::ArtDensity(glm::vec2 pixels) {
  float shortSide = std::min(pixels.x, pixels.y), longSide = std::max(pixels.x, pixels.y);
  // Takes the denser of the landscape and portrait needs, so turning the screen leaves the density
  // alone. At 1280 x 720 that is the larger of 720 / 12 = 60 and 1280 / 18 = 71.1 pixels a unit,
  // and the canvas density is 720 / 720 = 1. The short side decides once the long one is under 1.5
  // times its length, as at 1600 x 1200: 100 against 88.9.
  float world = std::max(shortSide / (2 * kLandscapeHalfHeight), longSide / (2 * kPortraitHalfHeight));
  return {world, shortSide / kCanvasShortSide};
}

void Graphics::UpdateDensity() {
  glm::vec2 density = ArtDensity(glm::vec2(ScreenSize()));
  SpriteAtlas& atlas = SpriteAtlas::Get();
  // Pages are at most 2048 a side, or less where the renderer's limit is lower. Without a display
  // the page size stays as it was.
  if (Display* display = Display::Current()) atlas.SetPageSize(std::min(display->MaxTextureSize(), 2048));
  atlas.SetDensity(density.x, density.y);
  atlas.Rasterise();
}

// Needs an open display, which both callers check, and draws into whatever render target is set.
// Each camera's list must be flushed before the next Begin empties it; afterwards the list holds
// only the last camera's items.
int Graphics::DrawCameras(const std::vector<Camera*>& cameras, glm::vec2 pixels) {
  Display& display = *Display::Current();
  int calls = 0;
  for (Camera* camera : cameras) {
    _list.Begin(camera->GetView(pixels), display.Premultiplied());
    Collect(_list.GetView(), _list);
    calls += _list.Flush(display.Renderer());
  }
  return calls;
}

int Graphics::Draw(bool present) {
  Display* display = Display::Current();
  if (!display) return 0;
  UpdateDensity();
  // The frame that drew the atlas has spent enough; the pages it did not want go up one a frame after it.
  if (std::exchange(_drawnBefore, true)) SpriteAtlas::Get().UploadNext();
  std::vector<Camera*> cameras = ActiveCameras();
  // The camera drawn first, the one of lowest depth, gives the background; without cameras the
  // frame is black under the interface.
  display->BeginFrame(cameras.empty() ? Color::Black() : cameras.front()->BackgroundColor());
  _lastDrawCalls = DrawCameras(cameras, glm::vec2(display->DrawableSize()));
  // The interface lies over every camera's picture.
  _lastDrawCalls +=
      CanvasRenderer::Draw(_list, display->Renderer(), glm::vec2(display->DrawableSize()), display->Premultiplied());
  // When not presented, the finished frame can still be read back, which has to happen before
  // Present.
  if (present) display->Present();
  SpriteAtlas::Get().ReleaseUploadedPixels();
  return _lastDrawCalls;
}

// Visibility comes first, so what its handlers change is in the picture drawn next. The cameras'
// events are raised even when nothing is drawn.
void Graphics::EndFrame(bool draw) {
  UpdateVisibility();
  if (draw) Draw();
  for (Camera* camera : ActiveCameras()) Camera::Rendered.Invoke(*camera);
}

std::shared_ptr<RenderTexture> Graphics::Grab(Camera* camera, glm::ivec2 size) {
  Display* display = Display::Current();
  if (!camera) camera = Camera::Main();
  if (!display || !camera) {
    Log::Error("Nothing to capture: {}", display ? "no camera" : "no display");
    return nullptr;
  }
  // One side at zero or below is enough to drop both: {0, 300} gives the full drawable size.
  if (size.x <= 0 || size.y <= 0) size = display->DrawableSize();
  // The atlas keeps the screen's density whatever the capture's size, so a capture larger than the
  // screen gains no finer art.
  UpdateDensity();
  SDL_Renderer* renderer = display->Renderer();
  SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
  if (!target) {
    Log::Error("Could not make a capture target: {}", SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(target, static_cast<SDL_BlendMode>(display->BlendMode()));
  // Remembered so that a grab in the middle of a frame hands drawing back to the target in use
  // before it.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  SDL_SetRenderTarget(renderer, target);
  const Color& clear = camera->BackgroundColor();
  // Alpha is fixed at 255, so the capture starts from an opaque background whatever the camera's
  // colour says.
  SDL_SetRenderDrawColor(renderer, Uint8(clear.r * 255), Uint8(clear.g * 255), Uint8(clear.b * 255), 255);
  SDL_RenderClear(renderer);
  // Only this camera is drawn, without the interface, and the returned count is dropped, so
  // LastDrawCalls still speaks of the last Draw.
  DrawCameras({camera}, glm::vec2(size));
  SDL_SetRenderTarget(renderer, previous);
  SpriteAtlas::Get().ReleaseUploadedPixels();
  return std::make_shared<RenderTexture>(target, size);
}

// The texture is held only until its pixels are read; a failed grab, already logged, gives an
// empty image.
Image Graphics::Capture(Camera* camera, glm::ivec2 size) {
  std::shared_ptr<RenderTexture> grabbed = Grab(camera, size);
  return grabbed ? grabbed->ReadPixels() : Image();
}

}  // namespace korvath
