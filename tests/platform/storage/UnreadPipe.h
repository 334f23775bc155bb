// A named pipe that no one reads. Should a writer wait for a reader all the same, one comes after three seconds,
// so that the test ends, and the pipe tells of it.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace platform {

class UnreadPipe {
 public:
  explicit UnreadPipe(std::filesystem::path where) : path(std::move(where)) {
    if (mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("Cannot make the pipe " + path.string());
    _rescue = std::thread([this] {
      for (int wait = 0; wait < 30 && !_isStopped; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(100));
      if (!_isStopped) _reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    });
  }
  UnreadPipe(const UnreadPipe&) = delete;
  UnreadPipe& operator=(const UnreadPipe&) = delete;
  ~UnreadPipe() {
    KeptAWriterWaiting();
    if (_reader >= 0) close(_reader);
  }

  bool KeptAWriterWaiting() {
    _isStopped = true;
    if (_rescue.joinable()) _rescue.join();
    return _reader >= 0;
  }

  std::filesystem::path path;

 private:
  std::atomic<bool> _isStopped = false;
  int _reader = -1;
  std::thread _rescue;
};

}  // namespace platform
