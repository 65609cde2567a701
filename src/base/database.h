#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace km {

class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(const std::string& message, bool fileUnusable) : runtime_error(message), fileUnusable(fileUnusable) {}

  /// The fault lies in the file itself, not in a passing condition such as a full disk.
  bool fileUnusable;
};

/// An SQLite file in write-ahead mode, private to the user, for one thread at a time. Every failure throws
/// DatabaseError.
class Database {
 public:
  using Value = std::variant<std::monostate, int64_t, double, std::string>;
  using Row = std::vector<Value>;

  explicit Database(const std::filesystem::path& path);

  /// Runs one statement with a value for each "?", and gives its rows.
  std::vector<Row> Execute(const char* sql, const Row& parameters = {});

  /// Keeps all that `steps` did, or nothing when it throws.
  void Transaction(const std::function<void()>& steps);

 private:
  void Check(int status) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace km
