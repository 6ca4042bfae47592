/*
 * Runs two independent download chains, one per group, that share the list of open requests and a
 * count of unfinished chains. Each chain reads its local manifest, fetches the remote one, queues
 * the names whose versions differ and then works through the queue, each finished download
 * starting the next. When the queue is empty the chain writes its manifest and lowers the count.
 * Handlers refer to the component and its chains, so open requests are cancelled before a new run
 * and on destruction.
 */
#include "channel/HotUpdateRes.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "channel/VendraLogger.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/support/DataFolder.h"
#include "platform/support/Text.h"

namespace korvath {

KORVATH_COMPONENT(HotUpdateRes);

namespace {

// A linear search that keeps the manifest in file order. The pointer is valid only until the
// manifest grows, and is null when the name is absent.
std::string* Find(HotUpdateRes::Manifest& manifest, const std::string& name) {
  for (auto& [entry, version] : manifest)
    if (entry == name) return &version;
  return nullptr;
}

const std::string* Find(const HotUpdateRes::Manifest& manifest, const std::string& name) {
  return Find(const_cast<HotUpdateRes::Manifest&>(manifest), name);
}

}  // namespace

void HotUpdateRes::Describe(Fields& fields) {
  fields("serverpathRes", serverpathRes).Optional();
  fields("sreverPathCfg", sreverPathCfg).Optional();
}

void HotUpdateRes::Init() { Run(DataFolder::Path() + "/Data/", serverpathRes, sreverPathCfg); }

void HotUpdateRes::Run(std::string folder, std::string resourcesBase, std::string configurationBase) {
  // Handlers of an earlier run hold references to _res and _cfg, so its requests are cancelled
  // before both are overwritten below.
  for (int id : _downloads) HttpClient::Cancel(id);
  _downloads.clear();
  path = std::move(folder);
  serverpathRes = std::move(resourcesBase);
  sreverPathCfg = std::move(configurationBase);
  _res = Chain{"Res/", serverpathRes, {}, {}, {}};
  _cfg = Chain{"Cfg/", sreverPathCfg, {}, {}, {}};
  HotUpdataResCfg();
}

void HotUpdateRes::OnDestroy() {
  for (int id : _downloads) HttpClient::Cancel(id);
  _downloads.clear();
}

void HotUpdateRes::HotUpdataResCfg() {
  // Set to the full count before either chain starts, so Finished cannot turn true between the two
  // starts.
  _running = 2;
  RunChain(_res);
  RunChain(_cfg);
}

void HotUpdateRes::RunChain(Chain& chain) {
  std::ifstream in(path + chain.folder + VERSION_FILE, std::ios::binary);
  std::stringstream text;
  // Without a local manifest the text stays empty and so does chain.local, which makes every
  // remote name count as new.
  if (in) text << in.rdbuf();
  ParseVersionFile(text.str(), chain.local);
  DownLoad(chain.remoteBase + VERSION_FILE, [this, &chain](const HttpResponse& response) {
    if (!response.Succeeded()) {
      VendraLogger::LogError("hot update: the remote manifest " + chain.remoteBase + VERSION_FILE +
                             " could not be fetched: " + response.error);
      --_running;
      return;
    }
    ParseVersionFile(response.body, chain.server);
    ContrastVersion(chain.server, chain.local, chain.newFiles);
    DownLoadNext(chain);
  });
}

void HotUpdateRes::DownLoad(const std::string& url, HandleFinishDownload finishFun) {
  HttpRequest request;
  request.url = url;
  // The handler is built before Send returns the id, so it reads the id through this shared cell,
  // filled in afterwards.
  auto id = std::make_shared<int>(0);
  *id = HttpClient::Send(std::move(request), [this, id, finishFun = std::move(finishFun)](const HttpResponse& r) {
    // The finished request leaves the list before the handler runs, since that handler may add the
    // next one.
    std::erase(_downloads, *id);
    if (finishFun) finishFun(r);
  });
  _downloads.push_back(*id);
}

// Starts at most one download per call; the loop only skips refused names. With the queue a, ../b,
// c it fetches a, and the next call logs ../b and fetches c. The call that finds the queue empty
// finishes the chain.
void HotUpdateRes::DownLoadNext(Chain& chain) {
  while (!chain.newFiles.empty()) {
    std::string name = chain.newFiles.front();
    chain.newFiles.erase(chain.newFiles.begin());
    if (!IsSafeName(name)) {
      VendraLogger::LogError("hot update: refused the file name \"" + name + "\"");
      continue;
    }
    DownLoad(chain.remoteBase + name, [this, &chain, name](const HttpResponse& response) {
      const std::string* version = Find(chain.server, name);
      if (!response.Succeeded()) {
        VendraLogger::LogError("hot update: " + name + " could not be fetched: " + response.error);
      } else if (ReplaceLocalResCfg(path + name, response.body) && version) {
        if (std::string* kept = Find(chain.local, name)) {
          *kept = *version;
        } else {
          chain.local.emplace_back(name, *version);
        }
      }
      DownLoadNext(chain);
    });
    return;
  }
  // The remote manifest's entries, with the version of what actually stands in the folder: a file that did not
  // arrive keeps its old version, or no entry when there was none.
  Manifest written;
  for (const auto& [name, version] : chain.server)
    if (const std::string* local = Find(chain.local, name)) written.emplace_back(name, *local);
  UpdateLocalVersionFile(path + chain.folder + VERSION_FILE, written);
  --_running;
}

void HotUpdateRes::ParseVersionFile(const std::string& version, Manifest& dict) {
  if (version.empty()) {
    VendraLogger::LogError("当前获取的路径为null");
    return;
  }
  for (const std::string& line : Text::Split(version, '\n')) {
    std::vector<std::string> parts = Text::Split(line, ',');
    // Lines that do not split into exactly two parts, such as "a,1,2", are skipped.
    if (parts.size() != 2) continue;
    if (std::string* known = Find(dict, parts[0])) {
      *known = parts[1];
    } else {
      dict.emplace_back(parts[0], parts[1]);
    }
  }
}

void HotUpdateRes::ContrastVersion(const Manifest& serverResCfg, const Manifest& localResCfg,
                                   std::vector<std::string>& newFile) {
  for (const auto& [name, version] : serverResCfg) {
    const std::string* local = Find(localResCfg, name);
    // Versions are compared as text for equality, not by order: remote "1" against local "2" is
    // fetched too, and "1.0" differs from "1".
    if (!local || *local != version) newFile.push_back(name);
  }
}

bool HotUpdateRes::IsSafeName(const std::string& name) {
  // A backslash separates folders on some platforms, and a zero byte would cut the path short when
  // it reaches the system.
  if (name.empty() || name.find('\\') != std::string::npos || name.find('\0') != std::string::npos) return false;
  const std::filesystem::path file(name);
  if (file.is_absolute() || file.has_root_name() || file.has_root_directory()) return false;
  // Compares whole path parts, so "Res/../x" is refused while "Res/a..b" passes.
  for (const auto& part : file)
    if (part == "..") return false;
  return true;
}

bool HotUpdateRes::ReplaceLocalResCfg(const std::string& file, const std::string& data) {
  std::error_code error;
  const std::filesystem::path target(file);
  // The error is not examined here; if the folder is missing, opening the partial file fails and
  // is reported below.
  std::filesystem::create_directories(target.parent_path(), error);
  // The partial file sits beside its target, so the rename stays within one folder. The inner
  // block closes the stream before that rename.
  const std::filesystem::path partial = target.string() + ".part";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    out.flush();
    if (!out) {
      VendraLogger::LogError("hot update: could not write " + partial.string());
      std::filesystem::remove(partial, error);
      return false;
    }
  }
  std::filesystem::rename(partial, target, error);
  if (error) {
    VendraLogger::LogError("hot update: could not replace " + file + ": " + error.message());
    std::filesystem::remove(partial, error);
    return false;
  }
  return true;
}

bool HotUpdateRes::UpdateLocalVersionFile(const std::string& file, const Manifest& serverVersion) {
  std::string text;
  for (const auto& [name, version] : serverVersion) text += name + "," + version + "\n";
  // The manifest goes through the same write-and-rename, so a failed write leaves the previous one
  // standing.
  return ReplaceLocalResCfg(file, text);
}

}  // namespace korvath
