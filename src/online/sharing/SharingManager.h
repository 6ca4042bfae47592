#pragma once
#include <memory>
#include <string>

#include "core/MonoSingleton.h"

namespace korvath {

class RenderTexture;

/// Shares a grabbed frame: it asks for the storage permission when needed (explaining why first), writes the
/// picture as "KorvathShareScreenshot.png" in the data folder and opens the phone's share sheet with the game's
/// title and store link. No screen of the game offers it.
class SharingManager final : public MonoSingleton<SharingManager> {
 public:
  static constexpr std::string_view kFileName = "KorvathShareScreenshot.png";
  /// The share plug-in's class and the file provider it hands the picture through.
  static constexpr std::string_view kShareClass = "Share";
  static constexpr std::string_view kProviderAuthority = "com.Tessmark.KorvathContentProvider";

  void ShareScreenshot(std::shared_ptr<RenderTexture> renderTexture);
  /// Writes the picture and opens the share sheet; false (logged) when there is no picture or it cannot be
  /// written, and then nothing is shared.
  bool Share(const std::shared_ptr<RenderTexture>& renderTexture, const std::string& appLink);
  /// Grabs a watermarked frame and shares it.
  void TakeAndShareScreenshot();

  /// Where the shared picture is written.
  static std::string SharedImagePath();
};

}  // namespace korvath
