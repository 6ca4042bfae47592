/*
 * Reads and writes preferences through one SQLite connection, _db, which is null while closed.
 * Open, OpenPlain and SetAsideAndRecreate settle the file at _path and then go through OpenFile,
 * which checks it, prepares the table and loads the rows. SQLite's codes are reduced to a Result:
 * Damaged leads Open to move the file away and restore the backup, while Failed leaves it in place
 * for a later try. Write needs an open connection and applies its changes in one transaction.
 */
#include "platform/storage/PreferenceDatabase.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

namespace korvath {
namespace {

namespace fs = std::filesystem;

// Extended codes keep the primary one in their low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
// 0xff is 11, SQLITE_CORRUPT.
bool IsDamage(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

PreferenceDatabase::Result Outcome(int code) {
  if (code == SQLITE_OK || code == SQLITE_DONE || code == SQLITE_ROW) return PreferenceDatabase::Result::Ok;
  return IsDamage(code) ? PreferenceDatabase::Result::Damaged : PreferenceDatabase::Result::Failed;
}

// A prepared statement that finalises itself.
class Statement {
 public:
  // When preparing fails, _statement stays null, which sqlite3_finalize accepts, so callers look
  // at Code() before stepping.
  Statement(sqlite3* db, const char* sql) { _code = sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr); }
  ~Statement() { sqlite3_finalize(_statement); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  int Code() const { return _code; }
  sqlite3_stmt* operator*() const { return _statement; }

 private:
  sqlite3_stmt* _statement = nullptr;
  int _code;
};

void Bind(sqlite3_stmt* statement, int index, const PreferenceValue& value) {
  if (const int* number = std::get_if<int>(&value)) {
    sqlite3_bind_int(statement, index, *number);
  } else if (const float* real = std::get_if<float>(&value)) {
    sqlite3_bind_double(statement, index, *real);  // a float widens to double exactly
  } else {
    const std::string& text = std::get<std::string>(value);
    // SQLITE_TRANSIENT makes SQLite take its own copy of the text, and the explicit length keeps
    // zero bytes inside it.
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
}

PreferenceValue Column(sqlite3_stmt* statement, int index) {
  switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER: return static_cast<int>(sqlite3_column_int64(statement, index));
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement, index));
    // SQLite keeps a NaN as NULL, and a float is the only value that can become one.
    case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();
    default: {
      // The text is fetched before its length, because sqlite3_column_text may convert the value
      // and the byte count must be that of the converted form.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
      return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, index)));
    }
  }
}

}  // namespace

bool PreferenceDatabase::Open(const std::string& path, PreferenceMap& entries, std::string* error) {
  Close();
  _path = path;
  std::string reason;
  Result opened = OpenFile(entries, &reason);
  if (opened == Result::Ok) return true;
  // A file that is busy or cannot be opened is not taken for damaged, so the backup stays out of
  // it. Preferences::Commit comes back to it through Reopen.
  if (opened == Result::Failed) {
    if (error) *error = fmt::format("cannot open {}: {}", _path, reason);
    return false;
  }

  std::string aside = SetAside(_path);
  // Built now because the restore below writes its own errors into reason.
  std::string message = fmt::format("{} is damaged ({}); set aside as {}", _path, reason, aside);
  std::error_code failure;
  if (fs::exists(BackupPath(), failure)) {
    // Through SQLite, so that commits still in the copy's journal come along.
    sqlite3* copy = nullptr;
    bool copied = sqlite3_open_v2(BackupPath().c_str(), &copy, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                  Copy(copy, _path, &reason);
    // SQLite can hand out a handle even when opening fails, so it is closed on both outcomes.
    sqlite3_close_v2(copy);
    if (copied && OpenFile(entries, &reason) == Result::Ok) {
      if (error) *error = message + "; the last good copy is used";
      return true;
    }
    Close();
    message += fmt::format("; the last good copy is unusable too (set aside as {})", SetAside(BackupPath()));
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(_path + suffix, failure);  // our own copy of it
  }
  if (error) *error = message + "; starting empty";
  return OpenFile(entries, &reason) == Result::Ok;
}

PreferenceDatabase::Result PreferenceDatabase::OpenFile(PreferenceMap& entries, std::string* error) {
  int code = sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code == SQLITE_OK) {
    sqlite3_busy_timeout(_db, 1000);  // only while opening: another reader may hold the file for a moment
    // Opening alone reads little of the file, so damage mostly shows here. The statement ends with
    // this block, since a running read would stop the switch to WAL below.
    Statement check(_db, "PRAGMA quick_check");
    code = check.Code();
    if (code == SQLITE_OK) code = sqlite3_step(*check);
    // A successful step is not yet a good verdict: the row holds either "ok" or a description of
    // the first problem. The latter becomes SQLITE_CORRUPT, so that Outcome answers Damaged.
    if (code == SQLITE_ROW) {
      auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(*check, 0));
      code = verdict && std::string_view(verdict) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
      if (code != SQLITE_OK && error) *error = verdict ? verdict : "check failed";
    }
  }
  // The value column has no declared type, so SQLite converts nothing: a float 2.0 stays REAL and
  // Column gives back a float, not an int.
  if (code == SQLITE_OK && Exec("PRAGMA journal_mode=WAL", error) && Exec("PRAGMA synchronous=NORMAL", error) &&
      Exec("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID", error)) {
    // From here on a busy file fails a write at once; the frame loop tries again next frame.
    sqlite3_busy_timeout(_db, 0);
    Result loaded = Load(entries, error);
    if (loaded != Result::Ok) Close();
    return loaded;
  }
  // A failed Exec leaves code at SQLITE_OK, so the real cause is taken from the connection, before
  // Close discards it.
  if (code == SQLITE_OK) code = sqlite3_extended_errcode(_db);
  // A verdict or an Exec message already in error is more precise and is kept.
  if (error && error->empty()) *error = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(code);
  Close();
  return Outcome(code == SQLITE_OK ? SQLITE_ERROR : code);
}

void PreferenceDatabase::Close() {
  if (!_db) return;
  sqlite3_close_v2(_db);
  _db = nullptr;
}

bool PreferenceDatabase::Exec(const char* sql, std::string* error) {
  char* message = nullptr;
  if (sqlite3_exec(_db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  if (error) *error = message ? message : sqlite3_errmsg(_db);
  // SQLite allocated the message, so SQLite must free it; null is allowed.
  sqlite3_free(message);
  return false;
}

PreferenceDatabase::Result PreferenceDatabase::Load(PreferenceMap& entries, std::string* error) {
  entries.clear();
  Statement select(_db, "SELECT key, value FROM preferences");
  int code = select.Code();
  // SQLITE_OK from preparing only starts the loop. With two rows the codes run OK, ROW, ROW, DONE:
  // the first pass just steps, the next two read a row and step on.
  while (code == SQLITE_OK || code == SQLITE_ROW) {
    if (code == SQLITE_ROW) {
      auto* key = reinterpret_cast<const char*>(sqlite3_column_text(*select, 0));
      entries.emplace(key ? key : "", Column(*select, 1));
    }
    code = sqlite3_step(*select);
  }
  if (code != SQLITE_DONE && error) *error = sqlite3_errmsg(_db);
  return Outcome(code == SQLITE_DONE ? SQLITE_OK : code);
}

PreferenceDatabase::Result PreferenceDatabase::Write(const PreferenceChanges& changes, bool clearFirst,
                                                     std::string* error) {
  if (!_db) return Result::Failed;
  // IMMEDIATE takes the write lock up front, so a busy file fails here, before any change is made.
  int code = sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (code == SQLITE_OK && clearFirst) code = sqlite3_exec(_db, "DELETE FROM preferences", nullptr, nullptr, nullptr);
  {
    // Both statements live in this block, so they are finalised before COMMIT or ROLLBACK runs.
    Statement upsert(_db, "INSERT OR REPLACE INTO preferences(key, value) VALUES (?1, ?2)");
    Statement remove(_db, "DELETE FROM preferences WHERE key = ?1");
    // An earlier failure is kept; otherwise a failed prepare stops the loop before a null
    // statement is used.
    if (code == SQLITE_OK) code = upsert.Code() != SQLITE_OK ? upsert.Code() : remove.Code();
    for (auto it = changes.begin(); code == SQLITE_OK && it != changes.end(); ++it) {
      sqlite3_stmt* statement = it->second ? *upsert : *remove;
      // A statement that has been stepped must be reset before it accepts new bindings. On its
      // first use this does nothing.
      sqlite3_reset(statement);
      sqlite3_bind_text(statement, 1, it->first.data(), static_cast<int>(it->first.size()), SQLITE_TRANSIENT);
      if (it->second) Bind(statement, 2, *it->second);
      code = sqlite3_step(statement);
      // DONE is success for a statement without rows; the loop goes on only while code is
      // SQLITE_OK.
      if (code == SQLITE_DONE) code = SQLITE_OK;
    }
  }
  if (code == SQLITE_OK) code = sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr);
  if (code == SQLITE_OK) return Result::Ok;
  // Read before ROLLBACK, which replaces the connection's last error. If BEGIN itself failed,
  // there is nothing to roll back and that call's result is ignored.
  if (error) *error = sqlite3_errmsg(_db);
  sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
  return Outcome(code);
}

bool PreferenceDatabase::SetAsideAndRecreate(std::string* error) {
  // The connection must be closed before the rename, or it would go on using the old file under
  // its new name.
  Close();
  std::string aside = SetAside(_path);
  std::string reason;
  PreferenceMap none;
  bool opened = OpenFile(none, &reason) == Result::Ok;
  // Filled on success too: Rewrite logs it to say where the old file went.
  if (error) *error = fmt::format("{} was set aside as {}{}", _path, aside, opened ? "" : "; " + reason);
  return opened;
}

bool PreferenceDatabase::OpenPlain(const std::string& path, std::string* error) {
  Close();
  _path = path;
  PreferenceMap entries;
  return OpenFile(entries, error) == Result::Ok;
}

bool PreferenceDatabase::Backup(std::string* error) { return _db && Copy(_db, BackupPath(), error); }

// Writes the whole database to a partial file and renames that over the target. No connection may
// be open on the target, whose journal files are deleted; KeepCopy closes its copy before calling
// Backup for this reason.
bool PreferenceDatabase::Copy(sqlite3* from, const std::string& to, std::string* error) {
  std::string partial = to + ".partial";
  std::error_code failure;
  fs::remove(partial, failure);
  sqlite3* copy = nullptr;
  int code = sqlite3_open_v2(partial.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code == SQLITE_OK) {
    // The copy counts only once renamed into place, so writing it needs no journal.
    sqlite3_exec(copy, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    sqlite3_backup* backup = sqlite3_backup_init(copy, "main", from, "main");
    // A step of -1 copies all pages in one call and ends with SQLITE_DONE. When backup_init
    // returns null, its error is in the destination handle.
    code = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(copy);
    if (backup) sqlite3_backup_finish(backup);
    if (code == SQLITE_DONE) code = SQLITE_OK;
  }
  if (code != SQLITE_OK && error) *error = copy ? sqlite3_errmsg(copy) : sqlite3_errstr(code);
  sqlite3_close_v2(copy);
  if (code != SQLITE_OK) return false;
  // A journal left by an earlier copy would be replayed onto this one.
  for (const char* companion : {"-wal", "-shm"}) fs::remove(to + companion, failure);
  // The partial file lies in the target's own folder, so the rename stays on one file system and
  // replaces the old copy in one step.
  fs::rename(partial, to, failure);
  if (failure && error) *error = failure.message();
  return !failure;
}

std::string PreferenceDatabase::SetAside(const std::string& file) {
  auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  std::string base = fmt::format("{}.damaged-{:%Y%m%d-%H%M%S}", file, now);
  std::string aside = base;
  std::error_code failure;
  // Two files set aside within the same second would share a name, so the second gets "-2", the
  // third "-3"; an existing one is not overwritten.
  for (int n = 2; fs::exists(aside, failure); ++n) aside = fmt::format("{}-{}", base, n);
  fs::rename(file, aside, failure);
  // The journal belongs to the file it was written for.
  for (const char* companion : {"-wal", "-shm"})
    if (fs::exists(file + companion, failure)) fs::rename(file + companion, aside + companion, failure);
  return aside;
}

}  // namespace korvath
