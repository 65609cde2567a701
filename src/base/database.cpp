/*
 * Wraps one SQLite connection so that a statement is prepared, bound, stepped and finalized within
 * a single call to Execute. Values travel as a variant, converted by Bind on the way in and by
 * Column on the way out. Execute passes its status codes through Check, which turns a failure into
 * an exception, and Transaction relies on that exception to roll back.
 */
#include "base/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "base/log.h"

namespace km {
namespace {

constexpr int kBusyMilliseconds = 2000;

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
  if (const auto* number = std::get_if<int64_t>(&value)) return sqlite3_bind_int64(statement, index, *number);
  if (const auto* number = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *number);
  if (const auto* text = std::get_if<std::string>(&value)) {
    // SQLITE_STATIC makes SQLite read the text in place, so the value must outlive the stepping;
    // in Execute the caller's row does.
    return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  return sqlite3_bind_null(statement, index);
}

Database::Value Column(sqlite3_stmt* statement, int index) {
  switch (sqlite3_column_type(statement, index)) {
    case SQLITE_NULL:
      return {};
    case SQLITE_INTEGER:
      return static_cast<int64_t>(sqlite3_column_int64(statement, index));
    case SQLITE_FLOAT:
      return sqlite3_column_double(statement, index);
    default:
      // Text and blobs both come back as a string. SQLite gives a null pointer for an empty blob,
      // which must not reach the string constructor.
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
      return bytes ? std::string(bytes, sqlite3_column_bytes(statement, index)) : std::string();
  }
}

}  // namespace

Database::Database(const std::filesystem::path& path) : _connection(nullptr, sqlite3_close) {
  // SQLite would make the file readable by everyone; its journal files take the rights of this one.
  if (const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600); file >= 0) close(file);

  sqlite3* connection = nullptr;
  const int status = sqlite3_open(path.c_str(), &connection);
  // A failed open can still hand back a connection, so it is owned before Check may throw, and
  // Check reads the message from it.
  _connection.reset(connection);
  Check(status);
  sqlite3_busy_timeout(connection, kBusyMilliseconds);
  // Under NORMAL a power loss can take back a commit that was reported done, such as a paid purchase; FULL syncs the
  // log at every commit.
  Execute("PRAGMA synchronous = FULL");
  Execute("PRAGMA journal_mode = WAL");
  // Read back because SQLite can keep another journal mode without reporting an error.
  const Row synchronous = Execute("PRAGMA synchronous").at(0);
  const Row journal = Execute("PRAGMA journal_mode").at(0);
  Log::Info("{} is open with synchronous {} and journal {}", path.filename().string(),
            std::get<int64_t>(synchronous.at(0)), std::get<std::string>(journal.at(0)));
}

std::vector<Database::Row> Database::Execute(const char* sql, const Row& parameters) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
  int index = 0;
  // SQLite numbers parameters from 1, hence the increment before use.
  for (const Value& parameter : parameters) Check(Bind(statement, ++index, parameter));

  std::vector<Row> rows;
  int status = SQLITE_OK;
  while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) row.push_back(Column(statement, column));
  }
  // The loop ends on SQLITE_DONE or on a failure; a failure discards the rows gathered so far.
  Check(status);
  return rows;
}

void Database::Transaction(const std::function<void()>& steps) {
  // Takes the write lock at the start, so a busy database fails before any step has run.
  Execute("BEGIN IMMEDIATE");
  try {
    steps();
    Execute("COMMIT");
  } catch (...) {
    // Some failures have rolled back already, so the outcome tells nothing.
    sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Database::Check(int status) const {
  if (status == SQLITE_OK || status == SQLITE_DONE) return;
  // Other codes, such as busy or disk full, leave the flag false.
  const bool fileUnusable =
      status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_CANTOPEN || status == SQLITE_ERROR;
  throw DatabaseError(sqlite3_errmsg(_connection.get()), fileUnusable);
}

}  // namespace km
