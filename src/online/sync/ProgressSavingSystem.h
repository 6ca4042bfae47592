#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "online/sync/GameProgress.h"

namespace korvath {

/// Where the cloud copy is kept. One load and one save may be outstanding; `Abort` forgets both, and their
/// replies are then ignored.
class ProgressSavingSystem {
 public:
  using LoadCallback = std::function<void(bool success, std::optional<GameProgress> progress)>;
  virtual ~ProgressSavingSystem() = default;

  virtual std::optional<std::string> UserId() const = 0;
  virtual std::optional<std::string> Username() const = 0;
  virtual void CheckAuthentication(std::function<void(bool)> callback) = 0;

  /// A reply without bytes is a new account's empty copy; bytes that do not decode fail the load.
  void Load(LoadCallback callback);
  void Save(const GameProgress& cloudGameProgress, std::function<void(bool)> callback);
  void Abort();

 private:
  // The outstanding request of each kind; its reply is taken only while it is still the one marked.
  std::shared_ptr<int> _loadMark, _saveMark;
};

/// The cloud copy of the signed-in social account.
class SocialProgressSavingSystem final : public ProgressSavingSystem {
 public:
  std::optional<std::string> UserId() const override;
  std::optional<std::string> Username() const override;
  /// The real sign-in state, so that no sync runs under a missing id.
  void CheckAuthentication(std::function<void(bool)> callback) override;
};

}  // namespace korvath
