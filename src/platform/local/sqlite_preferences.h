#pragma once

#include <map>
#include <optional>
#include <set>

#include "base/database.h"
#include "platform/preferences.h"

namespace km {

/// The preferences as the table `prefs` of an SQLite file, mirrored in memory.
class SqlitePreferences final : public Preferences {
 public:
  /// A file that is no usable database is moved aside. Throws std::runtime_error when no fresh one can be made.
  explicit SqlitePreferences(const std::filesystem::path& path);
  ~SqlitePreferences() override;

  bool HasKey(const std::string& key) const override { return _values.contains(key); }
  int32_t GetInt(const std::string& key, int32_t fallback) const override;
  float GetFloat(const std::string& key, float fallback) const override;
  std::string GetString(const std::string& key, const std::string& fallback) const override;

  void SetInt(const std::string& key, int32_t value) override { Set(key, int64_t{value}); }
  void SetFloat(const std::string& key, float value) override { Set(key, double{value}); }
  void SetString(const std::string& key, std::string value) override { Set(key, std::move(value)); }
  void DeleteKey(const std::string& key) override;

  bool Flush() override;

 private:
  void Open(const std::filesystem::path& path);
  void Set(const std::string& key, Database::Value value);
  template <class T>
  T Get(const std::string& key, const T& fallback) const;

  std::optional<Database> _database;
  std::map<std::string, Database::Value> _values;
  std::set<std::string> _changed;
};

}  // namespace km
