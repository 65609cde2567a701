/*
 * Keeps all preferences in a map and writes only the changed ones to SQLite. Open fills the map,
 * the getters read nothing but the map, and Set and DeleteKey alter it and note the key in a set
 * of changes. Flush then brings the table's rows for those keys into line with the map, in one
 * transaction. Until then a change lives in memory only; the destructor makes a last attempt.
 */
#include "platform/local/sqlite_preferences.h"

#include "base/log.h"

namespace km {
namespace {

/// Renames a database and its journal to a name that no file has yet.
std::string MoveAside(const std::string& path) {
  std::string target;
  int number = 0;
  do {
    target = fmt::format("{}.damaged-{}", path, ++number);
  } while (std::filesystem::exists(target));

  std::filesystem::rename(path, target);
  std::error_code absent;
  // SQLite finds these companions by the database's name, so left behind they would be taken for
  // the new file's. Either may be missing.
  for (const char* suffix : {"-wal", "-shm"}) std::filesystem::rename(path + suffix, target + suffix, absent);
  return target;
}

}  // namespace

SqlitePreferences::SqlitePreferences(const std::filesystem::path& path) {
  try {
    Open(path);
  } catch (const DatabaseError& error) {
    // Other errors do not condemn the file, so it stays in place and the constructor fails.
    if (!error.fileUnusable) throw std::runtime_error(fmt::format("{}: {}", path.string(), error.what()));
    // Closes the file before it is renamed.
    _database.reset();
    Log::Warning("The preferences cannot be read ({}) and are now {}", error.what(), MoveAside(path));
    Open(path);
  }
}

SqlitePreferences::~SqlitePreferences() { Flush(); }

void SqlitePreferences::Open(const std::filesystem::path& path) {
  _database.emplace(path);
  _database->Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
  for (Database::Row& row : _database->Execute("SELECT key, value FROM prefs")) {
    if (const auto* key = std::get_if<std::string>(&row[0])) _values[*key] = std::move(row[1]);
  }
}

template <class T>
T SqlitePreferences::Get(const std::string& key, const T& fallback) const {
  const auto found = _values.find(key);
  // Asking for an int64_t where a double is stored gives null here, so GetInt after SetFloat
  // returns the fallback.
  const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

int32_t SqlitePreferences::GetInt(const std::string& key, int32_t fallback) const {
  return static_cast<int32_t>(Get<int64_t>(key, fallback));
}

float SqlitePreferences::GetFloat(const std::string& key, float fallback) const {
  return static_cast<float>(Get<double>(key, fallback));
}

std::string SqlitePreferences::GetString(const std::string& key, const std::string& fallback) const {
  return Get(key, fallback);
}

void SqlitePreferences::Set(const std::string& key, Database::Value value) {
  _values[key] = std::move(value);
  _changed.insert(key);
}

void SqlitePreferences::DeleteKey(const std::string& key) {
  if (_values.erase(key) > 0) _changed.insert(key);
}

bool SqlitePreferences::Flush() {
  if (_changed.empty()) return true;
  try {
    _database->Transaction([this] {
      for (const std::string& key : _changed) {
        // A key that was set and then deleted is gone from the map, so it ends as a DELETE.
        if (const auto found = _values.find(key); found != _values.end()) {
          _database->Execute("INSERT OR REPLACE INTO prefs VALUES(?, ?)", {key, found->second});
        } else {
          _database->Execute("DELETE FROM prefs WHERE key = ?", {key});
        }
      }
    });
  } catch (const DatabaseError& error) {
    Log::Error("The preferences cannot be saved: {}", error.what());
    return false;
  }
  _changed.clear();
  return true;
}

}  // namespace km
