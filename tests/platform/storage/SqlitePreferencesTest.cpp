/*
 * Runs SqlitePreferences on real files and spoils what it depends on: contents, disk space,
 * permissions, the write-ahead log, or its being the sole writer. A test changes values through
 * one store and then opens another on the same path, which shows what reached the file rather than
 * what the first holds in memory. The fixture counts logged errors in `errors`; several tests
 * expect exactly one after two failed flushes, so a lasting trouble must not be reported again at
 * each save. Kills and deleted logs are staged in forked children that signal by closing pipe
 * ends.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ScratchFolder.h"
#include "engine/core/Log.h"
#include "platform/storage/SqlitePreferences.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Value = engine::PreferenceStore::Value;

// While it lives, every write to a file fails.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &_limit);
    // Only the soft limit drops to 0: an unprivileged process could not raise a lowered hard limit
    // again.
    const rlimit none{0, _limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  // The limit goes back before the handler, so no write can exceed it while the signal has its old
  // effect.
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_limit);
    std::signal(SIGXFSZ, _handler);
  }

 private:
  // Exceeding the limit raises SIGXFSZ, which by default ends the process; when it is ignored, the
  // write fails with an error instead. As an initializer this runs before the constructor lowers
  // the limit.
  void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
  rlimit _limit{};
};

// While it lives, the folder's files have the given permissions and no file can be added.
class LockedFolder {
 public:
  LockedFolder(fs::path folder, fs::perms files) : _folder(std::move(folder)) {
    // Comes before the change of user, since only the owner or root may set permissions. Mode 0555
    // still lets the folder be listed and its files be reached.
    Permit(fs::perms{0555}, files);
    constexpr uid_t Nobody = 65534;  // permissions do not bind root
    if (_user == 0) {
      EXPECT_EQ(seteuid(Nobody), 0);
    }
  }
  // Takes the first user back before restoring the permissions, for the same reason.
  ~LockedFolder() {
    EXPECT_EQ(seteuid(_user), 0);
    Permit(fs::perms{0700}, fs::perms{0600});
  }

 private:
  void Permit(fs::perms folder, fs::perms files) {
    fs::permissions(_folder, folder);
    for (const auto& file : fs::directory_iterator(_folder)) fs::permissions(file, files);
  }

  fs::path _folder;
  uid_t _user = geteuid();
};

class SqlitePreferencesTest : public testing::Test {
 protected:
  // The store lives for this one statement, so the value has to be in the file once it is
  // destroyed, without a call to Flush.
  void StoreLevel(int level) { SqlitePreferences(path).Write("Level", level); }
  std::optional<Value> StoredLevel() { return SqlitePreferences(path).Read("Level"); }

  // Kills a process that is flushing "Level" and a long "Run" that goes with it, over and over.
  void KillWhileSaving(std::chrono::microseconds after) {
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SqlitePreferences store(path);
      for (int level = 1;; ++level) {
        store.Write("Level", level);
        store.Write("Run", RunOf(level));
        store.Flush();
        if (level == 1) close(started[1]);
      }
    }
    // While the parent held its own copy of the write end, the read below would never see the end
    // of the file.
    close(started[1]);
    char none = 0;
    // The child closes its end after its first flush, so the kill always finds at least level 1
    // saved.
    EXPECT_EQ(read(started[0], &none, 1), 0);
    close(started[0]);
    std::this_thread::sleep_for(after);
    kill(child, SIGKILL);
    // Once the child has been waited for, its file locks are gone and the caller can open the
    // database.
    waitpid(child, nullptr, 0);
  }

  // Saves level 5 in a process of its own, which another program, this one, does `act` to once that process has
  // deleted its write-ahead log; then it saves level 6 and is killed. Returns the errors that it logged.
  int SaveAcrossADeletedLog(const std::function<void()>& act) {
    // Closing `deleted` tells the parent that the log is gone; closing `acted` tells the child to
    // go on.
    int deleted[2];
    int acted[2];
    EXPECT_EQ(pipe(deleted), 0);
    EXPECT_EQ(pipe(acted), 0);
    const pid_t child = fork();
    EXPECT_GE(child, 0);
    if (child == 0) {
      close(deleted[0]);
      // If the child kept this end, it would wait for itself below.
      close(acted[1]);
      SqlitePreferences store(path);
      store.Write("Level", 5);
      store.Flush();
      for (const char* suffix : {"-wal", "-shm"}) fs::remove(path.string() + suffix);
      close(deleted[1]);
      char none = 0;
      while (read(acted[0], &none, 1) != 0) {
      }
      store.Write("Level", 6);
      store.Flush();
      // The child counts in its own copy of `errors`, so the exit status carries the number back.
      _exit(errors);  // as a kill: nothing is closed
    }
    close(deleted[1]);
    close(acted[0]);
    char none = 0;
    EXPECT_EQ(read(deleted[0], &none, 1), 0);
    act();
    close(acted[1]);
    int status = 0;
    waitpid(child, &status, 0);
    close(deleted[0]);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Neighbouring levels get different letters: 1 gives 'b', 2 gives 'c', and 8 gives 'b' again. A
  // "Run" left from the flush before therefore does not fit its "Level".
  static std::string RunOf(int level) { return std::string(20000, "abcdefg"[level % 7]); }

  ScratchFolder folder;
  fs::path path = folder.path / "preferences.db";
  int errors = 0;
  // Declared after `errors`, so it is destroyed before the counter that its callback changes.
  engine::LogCapture capture{[this](engine::LogLevel level, std::string_view) {
    if (level == engine::LogLevel::Error) ++errors;
  }};
};

TEST_F(SqlitePreferencesTest, KeepsValuesWithTheirTypesOnceFlushed) {
  path = folder.path / "new/folder/preferences.db";
  // Comparing variants also compares the type held, so 1.0f must not come back as the int 1, nor
  // "1" as a number. The last text has a zero byte, an invalid UTF-8 byte and a quote, hence the
  // explicit length of 4.
  const std::map<std::string, Value> values = {
      {"int", -1},     {"whole float", 1.0f}, {"float", 0.1f},
      {"digits", "1"}, {"empty", ""},         {"it's odd", std::string("a\0\xff'", 4)},
  };
  SqlitePreferences store(path);
  store.Write("int", "replaced");
  store.Write("erased", 1);
  store.Flush();
  for (const auto& [key, value] : values) store.Write(key, value);
  store.Erase("erased");
  store.Flush();

  // The first store is still open, so this one sees only what Flush has saved.
  const SqlitePreferences reopened(path);
  for (const auto& [key, value] : values) EXPECT_EQ(reopened.Read(key), value) << key;
  EXPECT_EQ(reopened.Read("erased"), std::nullopt);
  EXPECT_EQ(errors, 0);
}

TEST_F(SqlitePreferencesTest, TakesAValueThatItCannotKeepAsAbsentAndSaysSo) {
  {
    Database made(path, Database::Access::ReadWrite);
    made.Run("CREATE TABLE preferences(key TEXT PRIMARY KEY NOT NULL, value)");
    // The value column has no declared type, so SQLite stores each of these as given; 9999999999
    // is beyond a 32-bit int.
    made.Run("INSERT INTO preferences VALUES('blob', X'00ff'), ('nothing', NULL), ('huge', 9999999999), ('kept', 3)");
  }
  std::vector<std::string> warnings;
  const engine::LogCapture warned{[&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
  }};
  const SqlitePreferences store(path);
  EXPECT_EQ(store.Read("kept"), Value(3));
  for (const char* key : {"blob", "nothing", "huge"}) {
    EXPECT_EQ(store.Read(key), std::nullopt) << key;
    EXPECT_EQ(std::ranges::count_if(warnings, [&](const std::string& text) { return text.find(key) != text.npos; }), 1)
        << key;
  }
}

TEST_F(SqlitePreferencesTest, MovesEachDamagedFileAsideAndStartsAfresh) {
  StoreLevel(7);
  const std::string sound = folder.Read("preferences.db");
  const fs::path other = folder.path / "other.db";
  {
    Database made(other, Database::Access::ReadWrite);
    made.Run("CREATE TABLE preferences(key, value)");
    made.Run("INSERT INTO preferences VALUES('Level', 3), ('Level', 5)");
  }
  // The fourth content swaps "value" for "other", equally long, so the file keeps its layout and
  // only the column name is wrong. The last is a valid database whose table lacks the unique key
  // and so holds "Level" twice.
  const std::string damaged[] = {
      "not a database at all",
      sound.substr(0, sound.size() / 2),
      std::string(sound).replace(4096, 64, 64, '\xff'),
      std::string(sound).replace(sound.find("value)"), 5, "other"),
      folder.Read("other.db"),
  };
  for (const std::string& content : damaged) {
    folder.Write("preferences.db", content);
    EXPECT_EQ(StoredLevel(), std::nullopt);
    StoreLevel(1);
    EXPECT_EQ(StoredLevel(), Value(1));
  }
  EXPECT_EQ(errors, 5);
  for (int i = 0; i < 5; ++i) {
    // The numbers count up from 1, so each damaged file is kept beside the earlier ones.
    EXPECT_TRUE(folder.Read("preferences.db.damaged-" + std::to_string(i + 1)) == damaged[i]) << i;
  }
}

TEST_F(SqlitePreferencesTest, PlaysOnWithAFullDiskAndSavesOnceThereIsRoom) {
  for (const bool fullFromTheStart : {false, true}) {
    StoreLevel(7);
    errors = 0;
    std::optional<FullDisk> full;
    if (fullFromTheStart) full.emplace();
    SqlitePreferences store(path);
    if (!full) full.emplace();
    const auto loaded = store.Read("Level");
    for (const int level : {8, 9}) {
      store.Write("Level", level);
      store.Flush();
    }
    full.reset();

    EXPECT_EQ(loaded, Value(7));
    EXPECT_EQ(store.Read("Level"), Value(9));
    EXPECT_EQ(StoredLevel(), Value(7));
    // Level 9 has to be saved along with this other key, though its own flushes failed. The file
    // keeps "Other" at 0 from the first round, so the second writes 1 to make a change again.
    store.Write("Other", fullFromTheStart ? 1 : 0);
    store.Flush();
    EXPECT_EQ(StoredLevel(), Value(9));
    EXPECT_EQ(errors, 1);
  }
}

TEST_F(SqlitePreferencesTest, ReadsFromAReadOnlyDisk) {
  StoreLevel(7);
  for (const bool afterAKill : {false, true}) {
    if (afterAKill) {
      KillWhileSaving({});
      // Without this file, which cannot be created anew in the locked folder, the store must still
      // read what the killed process left. Only that process wrote "Run", so finding it shows that
      // its saves are seen.
      fs::remove(path.string() + "-shm");
    }
    errors = 0;
    const LockedFolder locked(folder.path, fs::perms{0444});
    SqlitePreferences store(path);
    EXPECT_TRUE(store.Read(afterAKill ? "Run" : "Level"));
    store.Write("Level", -1);
    store.Flush();
    EXPECT_EQ(store.Read("Level"), Value(-1));
    EXPECT_EQ(errors, 1);
  }
}

TEST_F(SqlitePreferencesTest, NeverOverwritesProgressThatItCouldNotRead) {
  StoreLevel(7);
  {
    std::optional<LockedFolder> locked(std::in_place, folder.path, fs::perms::none);
    SqlitePreferences store(path);
    // The file is writable again before the flush, so only the store's memory of the failed read
    // can hold the save back.
    locked.reset();
    store.Write("Level", 1);
    store.Flush();
  }
  EXPECT_GT(errors, 0);
  EXPECT_EQ(StoredLevel(), Value(7));
}

TEST_F(SqlitePreferencesTest, AKillLeavesEachFlushWholeOrAbsent) {
  for (int round = 0; round < 12; ++round) {
    // The delays run from 0 to 4070 microseconds, so that the kills fall at different points of a
    // flush.
    KillWhileSaving(std::chrono::microseconds(round * 370));
    const SqlitePreferences store(path);
    EXPECT_TRUE(store.Read("Run") == Value(RunOf(std::get<int>(store.Read("Level").value()))));
  }
  EXPECT_EQ(errors, 0);
}

// As when the game runs twice on one folder: what the first saves is never overwritten by what the second read before.
TEST_F(SqlitePreferencesTest, SavesNothingMoreOnceAnotherHasSavedBehindItsBack) {
  StoreLevel(4);
  SqlitePreferences first(path);
  SqlitePreferences second(path);
  first.Write("Level", 6);
  first.Flush();
  for (const char* run : {"of the second", "later"}) {
    second.Write("Level", 5);
    second.Write("Run", run);
    second.Flush();
  }
  // The second store has saved nothing, so the file is still as the first left it and takes this
  // change.
  first.Write("Run", "of the first");
  first.Flush();

  EXPECT_EQ(StoredLevel(), Value(6));
  EXPECT_EQ(SqlitePreferences(path).Read("Run"), Value("of the first"));
  EXPECT_EQ(second.Read("Level"), Value(5));
  EXPECT_EQ(errors, 1);
}

TEST_F(SqlitePreferencesTest, SaysSoAndSavesNothingMoreOnceItsFileIsDeletedOrReplaced) {
  for (const bool replaced : {false, true}) {
    fs::remove_all(folder.path);
    StoreLevel(4);
    fs::copy_file(path, folder.path / "older.db");
    errors = 0;
    SqlitePreferences store(path);
    if (replaced) {
      // The open store still holds the old file, while the path now leads to the copy with level
      // 4.
      fs::rename(folder.path / "older.db", path);
    } else {
      fs::remove_all(folder.path);
    }
    for (const int level : {5, 6}) {
      store.Write("Level", level);
      store.Flush();
    }

    // Neither 5 nor 6 may turn up: the replacing file keeps its 4, and a deleted one is not
    // brought back with values.
    EXPECT_EQ(StoredLevel(), replaced ? std::optional<Value>(4) : std::nullopt) << replaced;
    EXPECT_EQ(errors, 1) << replaced;
  }
}

// SQLite writes on into the write-ahead log that it opened, so a log deleted by another program took every later save
// with it, unseen by the next start. What another program then did to the file is never overwritten.
TEST_F(SqlitePreferencesTest, SavesOnOnceItsWriteAheadLogIsDeletedUnlessAnotherHasWrittenSince) {
  // Lives outside the cases so that the third one's connection stays open until the child has
  // ended.
  std::optional<Database> other;
  const struct {
    const char* then;
    std::function<void()> act;
    std::optional<Value> stored;
    int errors;
  } cases[] = {
      {"nothing", [] {}, 6, 0},
      {"another saves", [this] { StoreLevel(9); }, 9, 1},
      {"another keeps it open",
       [&] { other.emplace(path, Database::Access::ReadWrite).Run("SELECT * FROM preferences"); }, 4, 1},
  };
  // With no one else at the file, 6 is saved without an error. Otherwise the child must give way
  // with one error, leaving the other's 9, or the 4 from before when the other only reads.
  for (const auto& [then, act, stored, expectedErrors] : cases) {
    fs::remove_all(folder.path);
    StoreLevel(4);
    EXPECT_EQ(SaveAcrossADeletedLog(act), expectedErrors) << then;
    other.reset();
    EXPECT_EQ(StoredLevel(), stored) << then;
  }
}

}  // namespace
}  // namespace platform
