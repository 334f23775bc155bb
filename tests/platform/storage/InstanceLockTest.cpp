#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "ScratchFolder.h"
#include "platform/storage/InstanceLock.h"

namespace platform {
namespace {

using std::chrono::milliseconds;

// A lock is held by an open file, so a second one in this process stands for a second copy of the game.
TEST(InstanceLock, RefusesASecondCopyOnTheSameProgressUntilTheFirstEnds) {
  const ScratchFolder home;
  const ScratchFolder otherHome;
  const std::filesystem::path folder = home.path / "reelwall";
  {
    const InstanceLock first(folder);
    EXPECT_THROW(InstanceLock(folder, milliseconds(0)), AlreadyRunning);
    EXPECT_THROW(InstanceLock(home.path / "." / "reelwall", milliseconds(50)), AlreadyRunning);
    EXPECT_NO_THROW(InstanceLock{otherHome.path / "reelwall"});
  }
  EXPECT_NO_THROW(InstanceLock(folder, milliseconds(0)));
}

// As when the game is started again at once after its window was closed.
TEST(InstanceLock, WaitsForACopyThatIsEnding) {
  const ScratchFolder home;
  std::optional<InstanceLock> ending(std::in_place, home.path);
  std::thread end([&] {
    std::this_thread::sleep_for(milliseconds(200));
    ending.reset();
  });
  EXPECT_NO_THROW(InstanceLock(home.path, milliseconds(5000)));
  end.join();
}

TEST(InstanceLock, LetsTheGamePlayWhereNoLockCanBeMade) {
  for (const char* folder : {"/dev/null/reelwall", "/proc/reelwall"}) {
    EXPECT_NO_THROW(InstanceLock{folder}) << folder;
    EXPECT_NO_THROW(InstanceLock{folder}) << folder;
  }
}

}  // namespace
}  // namespace platform
