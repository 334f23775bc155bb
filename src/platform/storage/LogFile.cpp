#include "platform/storage/LogFile.h"

#include <fcntl.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iostream>

namespace platform {
namespace {

spdlog::level::level_enum ToFileLevel(engine::LogLevel level) {
  if (level == engine::LogLevel::Info) return spdlog::level::info;
  return level == engine::LogLevel::Warning ? spdlog::level::warn : spdlog::level::err;
}

// A standard stream that whoever started the game had closed would be taken by the next file or connection opened,
// which would then receive what is written to the stream: the log's own lines, or the graphics driver's, which in
// the connection to the X server leave the window waiting for ever. Each is opened on /dev/null, which takes the
// lowest free number, that is, its own.
void OpenClosedStandardStreams() {
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(stream, F_GETFD) == -1 && errno == EBADF) static_cast<void>(open("/dev/null", O_RDWR));
  }
}

}  // namespace

LogFile::LogFile(const std::filesystem::path& path, std::size_t maxBytes)
    : _capture([this](engine::LogLevel level, std::string_view line) { Write(level, line); }) {
  OpenClosedStandardStreams();
  // Where stderr is a pipe whose reader has ended, a line written there would end the game by SIGPIPE. Ignored, the
  // write fails instead, and the line is lost there alone.
  std::signal(SIGPIPE, SIG_IGN);
  // Opening a pipe would wait for a reader, and once that reader has gone, the next line would end the game.
  std::error_code unknown;
  if (std::filesystem::is_fifo(path, unknown)) {
    ReportFailure(path.string() + " is a named pipe");
    return;
  }
  try {
    constexpr std::size_t OlderFiles = 1;
    _file = std::make_shared<spdlog::logger>(
        "reelwall", std::make_shared<spdlog::sinks::rotating_file_sink_st>(path.string(), maxBytes, OlderFiles));
    _file->set_pattern("%Y-%m-%d %T.%e %l: %v");
    _file->flush_on(spdlog::level::info);  // the last lines before a crash matter most
    _file->set_error_handler([this](const std::string& reason) { ReportFailure(reason); });
  } catch (const spdlog::spdlog_ex& error) {
    ReportFailure(error.what());
  }
}

void LogFile::Write(engine::LogLevel level, std::string_view line) {
  if (level != engine::LogLevel::Info) {
    std::cerr << (level == engine::LogLevel::Warning ? "warning: " : "error: ") << line << '\n';
  }
  if (_file) _file->log(ToFileLevel(level), spdlog::string_view_t(line.data(), line.size()));
}

void LogFile::ReportFailure(std::string_view reason) {
  if (!_hasFailed) std::cerr << "warning: Cannot write the log: " << reason << '\n';
  _hasFailed = true;
}

}  // namespace platform
