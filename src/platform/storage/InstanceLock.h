// Keeps a second copy of the game off the progress that one copy plays on. Each copy reads the preferences once, as
// it starts, and from then on writes its own run and level, so two copies at once would overwrite each other's.
#pragma once

#include <chrono>
#include <filesystem>
#include <stdexcept>

namespace platform {

class AlreadyRunning : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class InstanceLock {
 public:
  // A copy that has been closed may still be saving and ending, for up to a little over a second.
  static constexpr std::chrono::milliseconds EndingCopy{3000};

  // Locks FOLDER/reelwall.lock for as long as this lives. While another copy holds it, waits up to `patience` for it
  // to end, then throws AlreadyRunning. The lock ends with the process however it ends. Where the file cannot be
  // made, nothing is locked: such a folder cannot hold the progress either.
  explicit InstanceLock(const std::filesystem::path& folder, std::chrono::milliseconds patience = EndingCopy);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

 private:
  int _file = -1;
};

}  // namespace platform
