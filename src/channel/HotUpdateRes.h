#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/HttpClient.h"
#include "platform/scene/Component.h"

namespace korvath {

/// Brings two groups of data files in the local data folder, resources ("Res/") and configuration ("Cfg/"), up to
/// date with a remote copy: each group has a version manifest ("version": one "name,version" line a file); every
/// file whose remote version differs from the local one is fetched from the group's remote base, one at a time,
/// and then the local manifest is rewritten.
///
/// A name from a remote manifest is a path inside the data folder only: absolute names and names with ".." are
/// refused. A file is replaced by renaming a complete download over it, so a failed download leaves the old file
/// and its old version in the local manifest; a remote manifest that cannot be fetched changes nothing.
/// Nothing in the game starts an update; `Init` is there for a scene event to call.
class HotUpdateRes final : public Component {
 public:
  using Manifest = std::vector<std::pair<std::string, std::string>>;  // in the file's order
  using HandleFinishDownload = std::function<void(const HttpResponse&)>;

  void Init();
  /// Starts an update of the data folder `folder` (ending with a slash) from the two remote bases.
  void Run(std::string folder, std::string resourcesBase, std::string configurationBase);
  /// Both chains have finished.
  bool Finished() const { return _running == 0; }

  void Describe(Fields& fields) override;

  static constexpr const char* VERSION_FILE = "version";

  /// Adds every "name,version" line of `version` to `dict`; a later line of a name replaces the earlier one.
  static void ParseVersionFile(const std::string& version, Manifest& dict);
  /// Appends to `newFile` each name of the server manifest that the local one lacks or lists at another version.
  static void ContrastVersion(const Manifest& serverResCfg, const Manifest& localResCfg,
                              std::vector<std::string>& newFile);
  /// Whether a manifest's name stays inside the data folder.
  static bool IsSafeName(const std::string& name);

 private:
  struct Chain {
    std::string folder;  // "Res/" or "Cfg/"
    std::string remoteBase;
    Manifest local, server;
    std::vector<std::string> newFiles;
  };

  void HotUpdataResCfg();
  void RunChain(Chain& chain);
  void DownLoad(const std::string& url, HandleFinishDownload finishFun);
  void DownLoadNext(Chain& chain);
  bool ReplaceLocalResCfg(const std::string& file, const std::string& data);
  bool UpdateLocalVersionFile(const std::string& file, const Manifest& serverVersion);
  void OnDestroy() override;

  std::string path;
  std::string serverpathRes;
  std::string sreverPathCfg;
  Chain _res, _cfg;
  int _running = 0;
  std::vector<int> _downloads;
};

}  // namespace korvath
