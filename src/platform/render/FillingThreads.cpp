#include "platform/render/FillingThreads.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace platform {
namespace {

// As the driver names them, with their number after it.
constexpr std::string_view ThreadName = "llvmpipe-";

}  // namespace

FillingThreads::FillingThreads() {
  CPU_ZERO(&_all);
  _canGather = sched_getaffinity(0, sizeof(_all), &_all) == 0 && CPU_COUNT(&_all) > 2;
}

FillingThreads::~FillingThreads() { Spread(); }

void FillingThreads::Before(float drawnShare) {
  if (drawnShare > SmallShare) {
    Spread();
    return;
  }
  if (++_smallInARow < SmallInARow || _areGathered || !_canGather) return;
  // The core that this thread is on, which waits while they fill, and the next that the process may use.
  const int here = sched_getcpu();
  if (here < 0 || here >= CPU_SETSIZE || !CPU_ISSET(here, &_all)) return;
  cpu_set_t two;
  CPU_ZERO(&two);
  CPU_SET(here, &two);
  for (int step = 1; step < CPU_SETSIZE; ++step) {
    const int next = (here + step) % CPU_SETSIZE;
    if (!CPU_ISSET(next, &_all)) continue;
    CPU_SET(next, &two);
    break;
  }
  Place(two);
  _areGathered = true;
}

void FillingThreads::Spread() {
  _smallInARow = 0;
  if (!_areGathered) return;
  Place(_all);
  _areGathered = false;
}

std::vector<pid_t> FillingThreads::Find() {
  std::vector<pid_t> found;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
    std::string name;
    std::getline(std::ifstream(task.path() / "comm"), name);
    if (!name.starts_with(ThreadName)) continue;
    try {
      found.push_back(static_cast<pid_t>(std::stol(task.path().filename().string())));
    } catch (const std::exception&) {
      // Not a thread's number.
    }
  }
  return found;
}

void FillingThreads::Place(const cpu_set_t& cores) {
  // A thread that has ended meanwhile is passed over.
  for (const pid_t thread : Find()) sched_setaffinity(thread, sizeof(cores), &cores);
}

}  // namespace platform
