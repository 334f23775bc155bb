/*
 * Sends each line to the newest capture of the calling thread, or to stderr when there is none.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <exception>
#include <utility>

namespace engine {
namespace {

thread_local LogCapture* newestCapture = nullptr;

}  // namespace

LogCapture::LogCapture(Sink sink) : _sink(std::move(sink)), _previous(std::exchange(newestCapture, this)) {}

LogCapture::~LogCapture() {
  // Captures may end in any order, so this walks the chain to the link that points here and
  // bypasses it.
  LogCapture** link = &newestCapture;
  while (*link != this) link = &(*link)->_previous;
  *link = _previous;
}

void Log::Write(LogLevel level, std::string_view line) {
  if (newestCapture != nullptr) {
    newestCapture->_sink(level, line);
  } else {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
}

void Log::CurrentException() {
  try {
    // Rethrows the exception in flight; outside a handler this would terminate the program.
    throw;
  } catch (const std::exception& error) {
    Error("Unhandled exception: {}", error.what());
  } catch (...) {
    Error("Unhandled exception");
  }
}

}  // namespace engine
