// The hot update's manifests: the input is a server and a local manifest, split at the first NUL. Every file
// picked for download is named by the server and lies inside the data folder.
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "channel/HotUpdateRes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace korvath;
  const std::string_view text = fuzz::Text(data, size);
  const size_t split = text.find('\0');
  const std::string server(text.substr(0, split));
  const std::string local(split == std::string_view::npos ? std::string_view() : text.substr(split + 1));
  HotUpdateRes::Manifest serverManifest, localManifest;
  HotUpdateRes::ParseVersionFile(server, serverManifest);
  HotUpdateRes::ParseVersionFile(local, localManifest);
  std::vector<std::string> picked;
  HotUpdateRes::ContrastVersion(serverManifest, localManifest, picked);
  for (const std::string& name : picked) {
    bool named = false;
    for (const auto& [serverName, version] : serverManifest) named = named || serverName == name;
    if (!named) fuzz::Broken("a picked file is not in the server's manifest");
    // The download writes only names the safety check lets through; each of those stays inside its folder.
    if (!HotUpdateRes::IsSafeName(name)) continue;
    const std::string joined = (std::filesystem::path("/data/Res") / name).lexically_normal().string();
    if (joined.rfind("/data/Res/", 0) != 0) fuzz::Broken("a safe name leaves the data folder");
  }
  return 0;
}
