// While it lives, this thread's log goes to a file, and its warnings and errors to stderr as well.
// A full file becomes NAME.1.log, in place of the one before. If the file cannot be written, that is
// said once on stderr and the game goes on. A named pipe counts as such a file. A stderr that no one reads any
// more loses its lines, and the game goes on; a closed one is opened on /dev/null before anything else can take it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>

#include "engine/core/Log.h"

namespace spdlog {
class logger;
}

namespace platform {

class LogFile {
 public:
  // Appends to the file; creates it and its folder if need be.
  explicit LogFile(const std::filesystem::path& path, std::size_t maxBytes = 1 << 20);

 private:
  void Write(engine::LogLevel level, std::string_view line);
  void ReportFailure(std::string_view reason);

  std::shared_ptr<spdlog::logger> _file;
  bool _hasFailed = false;
  engine::LogCapture _capture;
};

}  // namespace platform
