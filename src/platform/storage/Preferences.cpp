#include "platform/storage/Preferences.h"
#include <utility>

#include "platform/storage/FolderLock.h"
#include "platform/storage/PreferenceDatabase.h"
#include "platform/support/Log.h"

namespace korvath {
namespace {

// The store's state. Reads and writes go to `entries` at once; `changes` holds what the next commit writes.
struct Store {
  FolderLock lock;
  PreferenceDatabase database;
  PreferenceDatabase copy;  // the last good commit, kept apart from the file
  bool copyCurrent = false;
  PreferenceMap entries;
  PreferenceChanges changes;
  bool clearAll = false;
  bool open = false;
  bool failing = false;  // the last commit failed: logged once, tried again each frame
};

Store& State() {
  static Store store;
  return store;
}

void Put(std::string_view key, std::optional<PreferenceValue> value) {
  Store& store = State();
  if (value) {
    store.entries.insert_or_assign(std::string(key), *value);
  } else if (auto found = store.entries.find(key); found != store.entries.end()) {
    store.entries.erase(found);
  }
  store.changes.insert_or_assign(std::string(key), std::move(value));
}

template <class T>
const T* Find(std::string_view key) {
  auto found = State().entries.find(key);
  return found == State().entries.end() ? nullptr : std::get_if<T>(&found->second);
}

// A damaged file found while writing: everything is still in memory, so the whole store goes to a new file.
bool Rewrite(std::string* error) {
  Store& store = State();
  std::string aside;
  if (!store.database.SetAsideAndRecreate(&aside)) {
    *error = aside;
    return false;
  }
  Log::Error("preferences: {} while writing; every entry is written anew", aside);
  PreferenceChanges all;
  for (const auto& [key, value] : store.entries) all.emplace(key, value);
  return store.database.Write(all, true, error) == PreferenceDatabase::Result::Ok;
}

// Brings the copy level with the file: by the same changes while it is current, else as a whole new copy.
void KeepCopy(const PreferenceChanges& changes) {
  Store& store = State();
  std::string error;
  if (store.copyCurrent && !changes.empty() &&
      store.copy.Write(changes, false, &error) == PreferenceDatabase::Result::Ok)
    return;
  store.copy.Close();
  store.copyCurrent = store.database.Backup(&error) && store.copy.OpenPlain(store.database.BackupPath(), &error);
  if (!store.copyCurrent) Log::Info("preferences: no copy of this commit: {}", error);
}

// The file could not be opened at start: once it can, what it holds joins what this run has not written.
bool Reopen(std::string* error) {
  Store& store = State();
  PreferenceMap stored;
  if (!store.database.Open(store.database.Path(), stored, error)) return false;
  if (!error->empty()) Log::Error("preferences: {}", *error);
  error->clear();
  if (!store.clearAll)
    for (auto& [key, value] : stored)
      if (!store.changes.contains(key)) store.entries.insert_or_assign(key, std::move(value));
  return true;
}

}  // namespace

bool Preferences::Open(const std::string& folder, std::string* error) {
  Close();
  Store& store = State();
  std::string reason;
  if (!store.lock.Acquire(folder + "/preferences.lock", &reason)) {
    if (error) *error = reason;  // the caller tells the player
    return false;
  }
  bool opened = store.database.Open(folder + "/preferences.db", store.entries, &reason);
  if (!reason.empty()) Log::Error("preferences: {}", reason);
  if (opened) KeepCopy({});
  if (!opened) {
    // The game still runs on what it has; every commit tries the file again.
    Log::Error("preferences: the store is kept in memory until {} can be written", folder + "/preferences.db");
    store.entries.clear();
  }
  store.open = true;
  return true;
}

void Preferences::Close() {
  Store& store = State();
  if (!store.open) return;
  Commit();
  store.database.Close();
  store.copy.Close();
  store.copyCurrent = false;
  store.lock.Release();
  store.entries.clear();
  store.changes.clear();
  store.clearAll = false;
  store.failing = false;
  store.open = false;
}

bool Preferences::IsOpen() { return State().open; }

bool Preferences::HasKey(std::string_view key) { return State().entries.contains(key); }
void Preferences::DeleteKey(std::string_view key) { Put(key, std::nullopt); }

void Preferences::DeleteAll() {
  Store& store = State();
  store.entries.clear();
  store.changes.clear();
  store.clearAll = true;
}

int Preferences::GetInt(std::string_view key, int fallback) {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

std::optional<Preferences::Type> Preferences::TypeOf(std::string_view key) {
  auto found = State().entries.find(key);
  if (found == State().entries.end()) return std::nullopt;
  return static_cast<Type>(found->second.index());  // the variant's order is the enumeration's
}

void Preferences::SetInt(std::string_view key, int value) { Put(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Put(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool Preferences::Commit() {
  Store& store = State();
  if (!store.open || (store.changes.empty() && !store.clearAll)) return true;
  std::string error;
  bool written = store.database.IsOpen() || Reopen(&error);
  if (written) {
    PreferenceDatabase::Result result = store.database.Write(store.changes, store.clearAll, &error);
    written = result == PreferenceDatabase::Result::Ok ||
              (result == PreferenceDatabase::Result::Damaged && (error.clear(), Rewrite(&error)));
  }
  if (!written) {
    if (!store.failing) Log::Error("preferences: cannot write {}: {}; trying again", store.database.Path(), error);
    store.failing = true;
    return false;
  }
  if (store.failing) Log::Info("preferences: written again");
  store.failing = false;
  PreferenceChanges committed = std::move(store.changes);
  store.changes.clear();
  bool cleared = std::exchange(store.clearAll, false);
  KeepCopy(cleared ? PreferenceChanges{} : committed);  // no changes: a whole new copy
  return true;
}

std::vector<std::string> Preferences::Keys() {
  std::vector<std::string> keys;
  for (const auto& entry : State().entries) keys.push_back(entry.first);
  return keys;
}

}  // namespace korvath
