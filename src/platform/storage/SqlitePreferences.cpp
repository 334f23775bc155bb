#include "platform/storage/SqlitePreferences.h"

#include <sys/stat.h>

#include "engine/core/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Value = engine::PreferenceStore::Value;

// Returns the new path. The write-ahead log goes along, since it may hold the newest values.
fs::path MoveAside(const fs::path& path) {
  std::string target;
  for (int number = 1; target.empty() || fs::exists(target); ++number) {
    target = path.string() + ".damaged-" + std::to_string(number);
  }
  for (const char* suffix : {"-wal", "-shm", ""}) {
    if (fs::exists(path.string() + suffix)) fs::rename(path.string() + suffix, target + suffix);
  }
  return target;
}

// A table that another tool made may lack the unique key, and then every save would add a row beside the old one.
bool HasUniqueKeys(Database& database) {
  const auto found = database.Run(
      "SELECT count(*) FROM pragma_index_list('preferences') AS i WHERE i.\"unique\" AND NOT i.partial"
      " AND (SELECT group_concat(name) FROM pragma_index_info(i.name)) = 'key'");
  return found.at(0).at(0) != Value(0);
}

// Changes to the file that this store did not make.
struct ChangedElsewhere : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::optional<Value> ContentVersion(Database& database) { return database.Run("PRAGMA data_version").at(0).at(0); }

// The write-ahead log and its index, in the order of the store's stamps of them.
constexpr std::array<const char*, 2> LogSuffixes = {"-wal", "-shm"};

}  // namespace

SqlitePreferences::SqlitePreferences(fs::path path) : _path(std::move(path)) {
  try {
    Load();
  } catch (const std::exception& error) {
    ReportFailure(error);
    LoadReadOnly();
  }
}

SqlitePreferences::~SqlitePreferences() {
  _isFlushDue = !_unsaved.empty();
  Flush();
}

std::optional<SqlitePreferences::Value> SqlitePreferences::Read(std::string_view key) const {
  const auto found = _values.find(key);
  if (found == _values.end()) return std::nullopt;
  return found->second;
}

void SqlitePreferences::Write(std::string_view key, Value value) {
  if (Read(key) == value) return;
  _values.insert_or_assign(std::string(key), std::move(value));
  MarkChanged(key);
}

void SqlitePreferences::Erase(std::string_view key) {
  if (_values.erase(std::string(key)) > 0) MarkChanged(key);
}

void SqlitePreferences::Flush() {
  if (!_isFlushDue || !_mayWrite) return;
  _isFlushDue = false;
  try {
    if (!_database) Connect();
    Commit();
    _unsaved.clear();
    _isFailing = false;
  } catch (const ChangedElsewhere& change) {
    if (_database) _database->RollBack();
    _mayWrite = false;
    engine::Log::Error("{} {}, so nothing more will be saved", _path.string(), change.what());
  } catch (const std::exception& error) {
    if (_database) _database->RollBack();
    ReportFailure(error);
  }
}

void SqlitePreferences::Load() {
  try {
    Connect();
    ReadAll(*_database);
  } catch (const DatabaseError& error) {
    if (!error.isDamage) throw;
    StartAfresh(error);
  }
}

void SqlitePreferences::LoadReadOnly() {
  std::error_code unknown;
  if (!fs::exists(_path, unknown) && !unknown) return;
  try {
    Database database(_path, Database::Access::ReadOnly);
    ReadAll(database);
  } catch (const DatabaseError& error) {
    _mayWrite = false;
    engine::Log::Error("Cannot read {}, so it is left as it is and nothing will be saved: {}", _path.string(),
                       error.what());
  }
}

void SqlitePreferences::StartAfresh(const DatabaseError& damage) {
  if (_database) _database->SetTidyOnClose(false);
  _database.reset();
  const fs::path kept = MoveAside(_path);
  engine::Log::Error("{} is damaged ({}); it is kept as {} and the game starts afresh", _path.string(), damage.what(),
                     kept.filename().string());
  Connect();
}

void SqlitePreferences::Connect() {
  if (_path.has_parent_path()) fs::create_directories(_path.parent_path());
  Database database(_path, Database::Access::ReadWrite);
  if (database.Run("PRAGMA quick_check(1)").at(0).at(0) != Value("ok")) {
    throw DatabaseError("it fails the integrity check", true);
  }
  if (!database.Run("PRAGMA table_info(preferences)").empty() && !HasUniqueKeys(database)) {
    throw DatabaseError("its keys are not unique", true);
  }
  // Together these spare a commit from waiting for the disk, and still survive a power cut whole.
  database.Run("PRAGMA journal_mode = WAL");
  database.Run("PRAGMA synchronous = NORMAL");
  // The value has no declared type, so that 1, 1.0 and "1" each come back as they went in.
  database.Run("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY NOT NULL, value)");
  database.SetTidyOnClose(true);
  _version = ContentVersion(database);
  _database = std::move(database);
  NoteFiles();
}

void SqlitePreferences::ReadAll(Database& database) {
  if (database.Run("PRAGMA table_info(preferences)").empty()) return;
  for (auto& row : database.Run("SELECT key, value FROM preferences WHERE typeof(key) = 'text'")) {
    const std::string& key = std::get<std::string>(*row[0]);
    if (row[1]) {
      _values.emplace(key, std::move(*row[1]));
    } else {
      // Another program's, such as a blob or a number beyond those kept: the game's next value takes its place.
      engine::Log::Warning("{} holds a value of {} that is no number or text kept here, so it is taken as absent",
                           _path.string(), key.substr(0, 100));
    }
  }
}

void SqlitePreferences::MarkChanged(std::string_view key) {
  _unsaved.emplace(key);
  _isFlushDue = true;
}

void SqlitePreferences::Commit() {
  // The connection would go on writing to the file that it opened, where no one would ever read it.
  if (_database->HasMoved()) throw ChangedElsewhere("was deleted or replaced while the game ran");
  if (IsLogDeleted()) FoldDeletedLog();
  _database->Run("BEGIN IMMEDIATE");
  if (ContentVersion(*_database) != _version) throw ChangedElsewhere("was changed by another program");
  for (const std::string& key : _unsaved) {
    if (const auto value = Read(key)) {
      _database->Run("INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)", {key, *value});
    } else {
      _database->Run("DELETE FROM preferences WHERE key = ?", {key});
    }
  }
  _database->Run("COMMIT");
  NoteFiles();
}

// SQLite goes on writing to the log that it opened, where a deleted one would take every later save with it.
bool SqlitePreferences::IsLogDeleted() {
  bool isDeleted = false;
  for (std::size_t i = 0; i < LogSuffixes.size(); ++i) {
    if (!_logStamps[i]) continue;
    const std::optional<FileStamp> now = StampOf(_path.string() + LogSuffixes[i]);
    if (!now) {
      isDeleted = true;
    } else if (!now->IsSameFile(*_logStamps[i])) {
      // Another program opened the file since, with a log of its own, and may be writing to it.
      _database->SetTidyOnClose(false);
      throw ChangedElsewhere("had its write-ahead log replaced by another program");
    }
  }
  return isDeleted;
}

// The deleted log is still open here. Folded into the file, what it holds survives a kill, and a new log takes the
// saves from now on; unless another program has written to the file since, which is then left as it is.
void SqlitePreferences::FoldDeletedLog() {
  if (StampOf(_path) != _fileStamp) {
    _database->SetTidyOnClose(false);
    throw ChangedElsewhere("was changed by another program");
  }
  const std::vector<Database::Row> result = _database->Run("PRAGMA wal_checkpoint(FULL)");
  if (result.at(0).at(0) != Value(0)) throw std::runtime_error("its deleted write-ahead log is still being read");
  engine::Log::Warning("The write-ahead log of {} was deleted while the game ran; what it held is now in the file",
                       _path.string());
  _database->SetTidyOnClose(false);  // closing would delete the log by its name, and that may be another's by now
  _database.reset();
  Connect();
}

void SqlitePreferences::NoteFiles() {
  _fileStamp = StampOf(_path);
  for (std::size_t i = 0; i < LogSuffixes.size(); ++i) _logStamps[i] = StampOf(_path.string() + LogSuffixes[i]);
}

std::optional<SqlitePreferences::FileStamp> SqlitePreferences::StampOf(const fs::path& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  return FileStamp{.device = status.st_dev,
                   .inode = status.st_ino,
                   .writtenNanoseconds = status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec};
}

void SqlitePreferences::ReportFailure(const std::exception& error) {
  if (!_isFailing) engine::Log::Error("Cannot save to {}: {}", _path.string(), error.what());
  _isFailing = true;
}

}  // namespace platform
