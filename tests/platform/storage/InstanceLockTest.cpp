#include <gtest/gtest.h>

#include "ScratchFolder.h"
#include "platform/storage/InstanceLock.h"

namespace platform {
namespace {

// A lock is held by an open file, so a second one in this process stands for a second copy of the game.
TEST(InstanceLock, RefusesASecondCopyOnTheSameProgressUntilTheFirstEnds) {
  const ScratchFolder home;
  const ScratchFolder otherHome;
  const std::filesystem::path folder = home.path / "reelwall";
  {
    const InstanceLock first(folder);
    EXPECT_THROW(InstanceLock{folder}, AlreadyRunning);
    EXPECT_THROW(InstanceLock{home.path / "." / "reelwall"}, AlreadyRunning);
    EXPECT_NO_THROW(InstanceLock{otherHome.path / "reelwall"});
  }
  EXPECT_NO_THROW(InstanceLock{folder});
}

TEST(InstanceLock, LetsTheGamePlayWhereNoLockCanBeMade) {
  for (const char* folder : {"/dev/null/reelwall", "/proc/reelwall"}) {
    EXPECT_NO_THROW(InstanceLock{folder}) << folder;
    EXPECT_NO_THROW(InstanceLock{folder}) << folder;
  }
}

}  // namespace
}  // namespace platform
