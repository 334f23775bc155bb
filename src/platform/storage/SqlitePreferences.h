// The preference store on disk: the table preferences(key, value) of an SQLite file.
//
// Reads come from memory, and each flush is one transaction, so a kill leaves all of its values old
// or all of them new. No fault of the file or the disk throws: it is logged, and play goes on from
// memory. A damaged file, or one whose table lets a key repeat, is moved aside as NAME.damaged-N.
//
// The store saves nothing more, and says so, once it finds that another has written to the file since it last
// looked, as a second copy of the game would, so that it never writes over values that it has not seen; and once
// the file has been deleted or replaced. A write-ahead log deleted by another program is folded into the file, and
// the store saves on.
#pragma once

#include <array>
#include <cstdint>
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
  bool IsLogDeleted();
  void FoldDeletedLog();
  void NoteFiles();
  void ReportFailure(const std::exception& error);

  // Which file a path names, and when that file was last written.
  struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t writtenNanoseconds = 0;

    bool IsSameFile(const FileStamp& other) const { return device == other.device && inode == other.inode; }
    bool operator==(const FileStamp&) const = default;
  };
  static std::optional<FileStamp> StampOf(const std::filesystem::path& path);

  std::filesystem::path _path;
  std::optional<Database> _database;
  std::optional<Value> _version;  // of the content when connected; only the writes of others change it
  // As this store left them: the file, which only a checkpoint writes, and its write-ahead log and the log's index.
  std::optional<FileStamp> _fileStamp;
  std::array<std::optional<FileStamp>, 2> _logStamps;
  std::map<std::string, Value, std::less<>> _values;
  std::set<std::string> _unsaved;
  bool _isFlushDue = false;
  bool _isFailing = false;  // a run of failures is logged once
  bool _mayWrite = true;    // false when the file holds progress that could not be read
};

}  // namespace platform
