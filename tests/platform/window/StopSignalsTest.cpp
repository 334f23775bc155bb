#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/window/MainLoop.h"

namespace platform {
namespace {

// Whoever starts the game may hand it a signal mask that blocks the stop signals. With no main loop to end, the
// watchdog ends the process soon after the signal.
TEST(StopSignals, EndTheGameEvenWhereTheProgramThatStartedItBlockedThem) {
  for (const int number : {SIGINT, SIGTERM}) {
    EXPECT_EXIT(
        {
          sigset_t blocked;
          sigemptyset(&blocked);
          sigaddset(&blocked, number);
          pthread_sigmask(SIG_BLOCK, &blocked, nullptr);
          CatchStopSignals();
          kill(getpid(), number);
          std::this_thread::sleep_for(std::chrono::seconds(5));
          std::exit(3);
        },
        testing::ExitedWithCode(0), "")
        << strsignal(number);
  }
}

}  // namespace
}  // namespace platform
