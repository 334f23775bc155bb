// The preference store on disk: the table preferences(key, value) of an SQLite file.
//
// Reads come from memory, and each flush is one transaction, so a kill leaves all of its values old
// or all of them new. No fault of the file or the disk throws: it is logged, and play goes on from
// memory. A damaged file, or one whose table lets a key repeat, is moved aside as NAME.damaged-N.
//
// The store saves nothing more, and says so, once it finds that another has written to the file since it last
// looked, as a second copy of the game would, so that it never writes over values that it has not seen; and once
// the file has been deleted or replaced.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/device/PreferenceStore.h"
#include "platform/storage/Database.h"

namespace platform {

class SqlitePreferences final : public engine::PreferenceStore {
 public:
  // Creates the file and its folder if need be.
  explicit SqlitePreferences(std::filesystem::path path);
  ~SqlitePreferences() override;

  std::optional<Value> Read(std::string_view key) const override;
  void Write(std::string_view key, Value value) override;
  void Erase(std::string_view key) override;

  // What a failed flush could not save is tried again with the next change, and on closing.
  void Flush() override;

 private:
  void Load();
  void LoadReadOnly();
  void StartAfresh(const DatabaseError& damage);
  void Connect();
  void ReadAll(Database& database);
  void MarkChanged(std::string_view key);
  void Commit();
  void ReportFailure(const std::exception& error);

  std::filesystem::path _path;
  std::optional<Database> _database;
  std::optional<Value> _version;  // of the content when connected; only the writes of others change it
  std::map<std::string, Value, std::less<>> _values;
  std::set<std::string> _unsaved;
  bool _isFlushDue = false;
  bool _isFailing = false;  // a run of failures is logged once
  bool _mayWrite = true;    // false when the file holds progress that could not be read
};

}  // namespace platform
