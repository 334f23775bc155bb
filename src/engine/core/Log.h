// The log, and Guarded, which turns an escaping exception into a line of it.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Receives this thread's log lines while it lives; the newest capture wins. With none, they go to stderr.
class LogCapture {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  explicit LogCapture(Sink sink);
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture();

 private:
  friend class Log;

  Sink _sink;
  LogCapture* _previous;
};

class Log {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }

  static void Write(LogLevel level, std::string_view line);
  // Logs the exception that is being handled, as an error that begins with "Unhandled exception".
  static void CurrentException();
};

template <class Call>
void Guarded(Call&& call) {
  try {
    call();
  } catch (...) {
    Log::CurrentException();
  }
}

}  // namespace engine
