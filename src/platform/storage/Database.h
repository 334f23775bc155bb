// The little of SQLite that the game needs, with handles that close themselves and errors that throw.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/device/PreferenceStore.h"

struct sqlite3;

namespace platform {

struct DatabaseError : std::runtime_error {
  DatabaseError(const char* message, bool damage) : std::runtime_error(message), isDamage(damage) {}

  bool isDamage;  // the file's content is at fault, rather than the disk, a permission or a lock
};

class Database {
 public:
  using Value = engine::PreferenceStore::Value;
  using Row = std::vector<std::optional<Value>>;  // a cell that no Value can hold is empty

  enum class Access {
    ReadWrite,  // creates the file if need be
    ReadOnly,   // writes nothing at all, so it works on a full or read-only disk
  };

  Database(const std::filesystem::path& path, Access access);

  // Runs one statement, with `arguments` in place of its question marks.
  std::vector<Row> Run(const char* sql, const std::vector<Value>& arguments = {});

  // Ends the open transaction, if there is one, without its changes.
  void RollBack() noexcept;

  // Whether the file at the path is no longer the one that was opened: it was deleted, moved or replaced.
  bool HasMoved() const;

  // Whether closing folds the write-ahead log into the file. At first it leaves both as they are.
  void SetTidyOnClose(bool tidy);

 private:
  void Check(int result) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _handle;
};

}  // namespace platform
