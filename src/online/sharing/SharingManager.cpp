/*
 * Takes a grabbed frame through permission, PNG file and share sheet. The first and last steps
 * answer later, so the work runs in callbacks that hold a `Ref` to the manager and check it before
 * use. `Share` does the actual work and stops at the first step that fails.
 */
#include "online/sharing/SharingManager.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/settings/GameSettings.h"
#include "core/texts/LocalizationText.h"
#include "online/analytics/GameAnalytics.h"
#include "online/sharing/FramesRecorder.h"
#include "online/social/RuntimePermissionsHandler.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/plugins/PluginBridge.h"
#include "platform/support/DataFolder.h"
#include "platform/support/Log.h"

namespace korvath {

KORVATH_COMPONENT(SharingManager);

namespace {

constexpr AndroidPermission kStorage = AndroidPermission::WRITE_EXTERNAL_STORAGE;

// Writes beside the target and renames over it, so that a failed write leaves the earlier picture whole.
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  const std::string temporary = path + ".part";
  {
    // The inner block ends the stream's life before the rename, so its buffer is written out and
    // the file closed by then. A failed open also makes `good()` false.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.good()) {
      out.close();
      std::remove(temporary.c_str());
      return false;
    }
  }
  std::error_code error;
  // The rename replaces an existing file, and the `error_code` overload reports failure without
  // throwing. The leftover ".part" file is then removed.
  std::filesystem::rename(temporary, path, error);
  if (error) std::remove(temporary.c_str());
  return !error;
}

}  // namespace

std::string SharingManager::SharedImagePath() { return DataFolder::Path() + "/" + std::string(kFileName); }

void SharingManager::ShareScreenshot(std::shared_ptr<RenderTexture> renderTexture) {
  Ref<SharingManager> self(this);
  // The closure shares ownership of the picture, which keeps it alive while the player answers,
  // even if the recorder lets it go meanwhile.
  RuntimePermissionsHandler::GrantWithExplanation(kStorage, [self, renderTexture] {
    if (self) self->Share(renderTexture, GameSettings::AndroidAppLink());
  });
}

bool SharingManager::Share(const std::shared_ptr<RenderTexture>& renderTexture, const std::string& appLink) {
  if (!renderTexture) {
    Log::Error("Nothing to share: no frame was grabbed");
    return false;
  }
  const std::vector<uint8_t> png = renderTexture->ReadPixels().EncodePng();
  if (png.empty()) return false;
  const std::string path = SharedImagePath();
  if (!WriteFile(path, png)) {
    Log::Error("Could not write the shared picture {}", path);
    return false;
  }
  PluginBridge::Call(
      kShareClass, "ShareImage",
      {path, LocalizationText::GetText("KorvathShareTitle"), appLink, "true", std::string(kProviderAuthority)});
  // Counted only once the picture is written and handed to the plug-in; the early returns above
  // send no event.
  GameAnalytics::NewDesignEvent("ShareButton", GameSettings::GameSessionsAmount());
  return true;
}

void SharingManager::TakeAndShareScreenshot() {
  Ref<SharingManager> self(this);
  // The grab happens at the camera's next picture, so `LastFrame` is read inside the callback;
  // read right after this call it would still give the earlier frame.
  FramesRecorder::Instance().TakeScreenshot(
      [self] {
        if (self) self->ShareScreenshot(FramesRecorder::Instance().LastFrame());
      },
      true);
}

}  // namespace korvath
