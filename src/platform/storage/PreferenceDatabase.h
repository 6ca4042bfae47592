#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;

namespace korvath {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;
/// Pending changes by key: a value to write, or nothing to delete the key.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>, std::less<>>;

/// One SQLite file of preferences: table `preferences(key, value)` in WAL mode, with each value kept in SQLite's
/// own type (INTEGER, REAL or TEXT). The store keeps two: the file itself and, beside it as `<name>.bak`, a copy
/// that receives every commit after the file has taken it.
///
/// A file that SQLite finds damaged is renamed to `<name>.damaged-<date>` (never deleted) and the copy takes its
/// place; without a usable copy the store starts empty. Writes never wait for a lock: a busy or unwritable file
/// fails the write at once and the caller tries again later.
class PreferenceDatabase {
 public:
  enum class Result { Ok, Failed, Damaged };

  PreferenceDatabase() = default;
  ~PreferenceDatabase() { Close(); }
  PreferenceDatabase(const PreferenceDatabase&) = delete;
  PreferenceDatabase& operator=(const PreferenceDatabase&) = delete;

  /// Opens `path`, creating it when absent, and reads every entry into `entries`. A damaged file is set aside
  /// and the backup used instead; `error` receives a line for the log whenever something went wrong, also when
  /// the open still succeeded.
  bool Open(const std::string& path, PreferenceMap& entries, std::string* error);
  /// Opens `path` as it is, with no fallback: for the copy.
  bool OpenPlain(const std::string& path, std::string* error);
  void Close();
  bool IsOpen() const { return _db != nullptr; }

  /// Applies `changes` in one transaction (after deleting everything when `clearFirst`); all or nothing.
  Result Write(const PreferenceChanges& changes, bool clearFirst, std::string* error);
  /// Renames the open file (and its journal) aside and opens a new, empty one in its place.
  bool SetAsideAndRecreate(std::string* error);
  /// Copies the file as it stands into `<name>.bak`, replacing the old copy only once the new one is complete.
  bool Backup(std::string* error);

  const std::string& Path() const { return _path; }
  std::string BackupPath() const { return _path + ".bak"; }

 private:
  Result OpenFile(PreferenceMap& entries, std::string* error);
  Result Load(PreferenceMap& entries, std::string* error);
  bool Exec(const char* sql, std::string* error);
  static bool Copy(sqlite3* from, const std::string& to, std::string* error);
  std::string SetAside(const std::string& file);

  sqlite3* _db = nullptr;
  std::string _path;
};

}  // namespace korvath
