/*
 * Checks that logging goes on when the log file, stderr or both cannot take the lines. Each test
 * creates a LogFile, sends messages through engine::Log while it lives, and then looks at the file
 * or at the captured stderr. The tests that close or replace standard descriptors do so in a child
 * process under EXPECT_EXIT and report by exit code, so the runner keeps its own output.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdlib>

#include "ScratchFolder.h"
#include "UnreadPipe.h"
#include "platform/storage/LogFile.h"

namespace platform {
namespace {

using testing::HasSubstr;

TEST(LogFile, KeepsTheNewestLinesWithinItsCap) {
  const ScratchFolder folder;
  const LogFile log(folder.path / "new/game.log", 2000);
  // The texts alone come to 8390 bytes, more than four times the cap, so older lines have to go.
  for (int i = 0; i < 500; ++i) engine::Log::Info("line {} {{braces}}", i);

  EXPECT_THAT(folder.Read("new/game.log"), HasSubstr("line 499 {braces}"));
  std::uintmax_t total = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder.path / "new")) total += file.file_size();
  EXPECT_LE(total, 4000u);
}

TEST(LogFile, StillShowsErrorsWhenTheFileCannotBeWritten) {
  const ScratchFolder folder;
  UnreadPipe pipe(folder.path / "game.log");
  // The first path cannot be opened, as /dev/null is no folder; /dev/full can, but each write to
  // it fails for lack of space.
  for (const std::filesystem::path& path : {std::filesystem::path("/dev/null/game.log"), {"/dev/full"}, pipe.path}) {
    testing::internal::CaptureStderr();
    {
      const LogFile log(path);
      engine::Log::Info("routine");
      engine::Log::Error("trouble");
    }
    // The pattern has to match the whole output, so a repeated warning or the line "routine" would
    // fail the test.
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("warning: Cannot write the log[^\n]*\nerror: trouble\n"))
        << path;
  }
  EXPECT_FALSE(pipe.KeptAWriterWaiting());
}

// As when the game was started with its output piped into a program that has since ended.
TEST(LogFile, GoesOnWhenStderrIsAPipeThatNoOneReads) {
  const ScratchFolder folder;
  // Writing to a pipe without a reader raises SIGPIPE, which by default ends the process, so the
  // exit code shows whether that was prevented. Code 2 means a failed setup, 1 a line missing from
  // the file.
  EXPECT_EXIT(
      {
        int ends[2] = {};
        if (pipe(ends) != 0 || close(ends[0]) != 0 || dup2(ends[1], STDERR_FILENO) < 0) std::exit(2);
        {
          const LogFile log(folder.path / "game.log");
          engine::Log::Warning("heard by no one");
          engine::Log::Error("and the game goes on");
        }
        std::exit(folder.Read("game.log").find("goes on") != std::string::npos ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

// As when the game was started with its output closed: a file opened next must not receive the lines meant for stderr.
TEST(LogFile, KeepsStderrsLinesOutOfTheFilesOpenedWhenItWasClosed) {
  const ScratchFolder folder;
  // A newly opened file gets the lowest free descriptor, so one opened here could become number 2,
  // which is stderr.
  EXPECT_EXIT(
      {
        close(STDOUT_FILENO);
        close(STDERR_FILENO);
        {
          const LogFile log(folder.path / "game.log");
          const int other = open((folder.path / "other").c_str(), O_WRONLY | O_CREAT, 0600);
          engine::Log::Warning("meant for stderr");
          close(other);
        }
        const std::string logged = folder.Read("game.log");
        const bool isLoggedOnce =
            logged.find("meant") != std::string::npos && logged.find("meant") == logged.rfind("meant");
        std::exit(isLoggedOnce && folder.Read("other").empty() ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace platform
