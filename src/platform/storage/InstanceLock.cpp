/*
 * Takes an exclusive flock on a file in the given folder, polling until a deadline, and holds it
 * through the open descriptor until destruction.
 */
#include "platform/storage/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>
#include <utility>

namespace platform {

namespace fs = std::filesystem;

InstanceLock::InstanceLock(const fs::path& folder, std::chrono::milliseconds patience) {
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  const fs::path path = folder / "reelwall.lock";
  // O_CLOEXEC keeps the descriptor out of programs started by exec, which could otherwise hold the
  // lock after this process ends.
  _file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (_file < 0) _file = open(path.c_str(), O_RDONLY | O_CLOEXEC);  // a folder made read-only
  if (_file < 0) return;
  // 0 once locked, or why not, taken before anything else can change errno.
  const auto lock = [this] { return flock(_file, LOCK_EX | LOCK_NB) == 0 ? 0 : errno; };
  const auto until = std::chrono::steady_clock::now() + patience;
  int error = lock();
  while (error == EWOULDBLOCK && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    error = lock();
  }
  if (error == 0) return;
  // Closed here, since a constructor that throws gets no destructor call. After an error other
  // than EWOULDBLOCK, the object lives on without a lock.
  close(std::exchange(_file, -1));
  if (error == EWOULDBLOCK) throw AlreadyRunning("Reelwall is already running on the progress in " + folder.string());
}

InstanceLock::~InstanceLock() {
  if (_file >= 0) close(_file);
}

}  // namespace platform
