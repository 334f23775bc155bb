/*
 * Wraps one SQLite connection: opening it, running statements with bound values, and turning
 * failed results into DatabaseError. Run prepares, binds, steps and collects the rows, and its
 * failures go through Check, which reads the message from the connection. RollBack and HasMoved
 * report no failure.
 */
#include "platform/storage/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cctype>
#include <utility>

namespace platform {
namespace {

constexpr int LockWaitMilliseconds = 100;

// Escapes all but letters and digits, so that a `?`, `#` or `%` in a path isn't read as part of
// the URI's syntax. "/a b" becomes "file:%2Fa%20b", which SQLite decodes again.
std::string ToUri(const std::filesystem::path& path) {
  std::string uri = "file:";
  for (const char c : path.string()) {
    const auto byte = static_cast<unsigned char>(c);
    uri += std::isalnum(byte) != 0 ? std::string(1, c) : fmt::format("%{:02X}", byte);
  }
  return uri;
}

// An ordinary reader creates files beside the database. An immutable one does not, but it overlooks
// a write-ahead log, so where there is one it is read without locks and indexed in memory.
const char* ReadOnlyOptions(const std::filesystem::path& path) {
  // With an error code `exists` doesn't throw. A failed look counts as no log.
  std::error_code ignored;
  return std::filesystem::exists(path.string() + "-wal", ignored) ? "?mode=ro&vfs=unix-none" : "?mode=ro&immutable=1";
}

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
  if (const auto* whole = std::get_if<int>(&value)) return sqlite3_bind_int(statement, index, *whole);
  if (const auto* real = std::get_if<float>(&value)) return sqlite3_bind_double(statement, index, *real);
  const auto& text = std::get<std::string>(value);
  // SQLITE_STATIC makes no copy, so the text must stay in place until the statement is finalized.
  // Run's `arguments` outlive it.
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::optional<Database::Value> ReadCell(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 whole = sqlite3_column_int64(statement, column);
      // A whole number beyond `int` is read as no value, like a null or a blob, rather than cut
      // short.
      if (!std::in_range<int>(whole)) return std::nullopt;
      return static_cast<int>(whole);
    }
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement, column));
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      // The byte count is asked for after the text, since fetching the text may convert the cell.
      // It also keeps zero bytes within the text.
      return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
    }
    default: return std::nullopt;
  }
}

}  // namespace

Database::Database(const std::filesystem::path& path, Access access) : _handle(nullptr, sqlite3_close) {
  const bool readOnly = access == Access::ReadOnly;
  const std::string uri = ToUri(path) + (readOnly ? ReadOnlyOptions(path) : "");
  sqlite3* handle = nullptr;
  const int result =
      sqlite3_open_v2(uri.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
  // SQLite usually gives a handle even when opening fails. It is owned before the check, which
  // needs it for the message, and is then closed as the exception leaves.
  _handle.reset(handle);
  Check(result);
  SetTidyOnClose(false);
  sqlite3_busy_timeout(handle, LockWaitMilliseconds);
  // This must come before the first read: only then does SQLite keep the log's index in its own
  // memory instead of a shared file.
  if (readOnly) Run("PRAGMA locking_mode = EXCLUSIVE");
}

std::vector<Database::Row> Database::Run(const char* sql, const std::vector<Value>& arguments) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(_handle.get(), sql, -1, &statement, nullptr));
  // Finalizes the statement also when binding or stepping throws.
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

  int index = 0;
  // SQLite counts parameters from 1, hence the increment first.
  for (const Value& argument : arguments) Check(Bind(statement, ++index, argument));

  std::vector<Row> rows;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      row.push_back(ReadCell(statement, column));
    }
  }
  // The loop ends on completion or on an error. An error after some rows throws, and those rows
  // are dropped.
  Check(result);
  return rows;
}

void Database::RollBack() noexcept { sqlite3_exec(_handle.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

bool Database::HasMoved() const {
  int moved = 0;
  // If the call fails, `moved` stays 0 and the file counts as not moved.
  sqlite3_file_control(_handle.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved);
  return moved != 0;
}

void Database::SetTidyOnClose(bool tidy) {
  // The option is a negative one: 1 turns off the checkpoint on closing, so `tidy` is inverted.
  sqlite3_db_config(_handle.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, tidy ? 0 : 1, nullptr);
}

// The statements are fixed, so a plain error means that the tables are not the expected ones.
void Database::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  // Other failures, such as a lock still held after the wait, are thrown too, but not marked as
  // damage.
  const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
  throw DatabaseError(sqlite3_errmsg(_handle.get()), isDamage);
}

}  // namespace platform
