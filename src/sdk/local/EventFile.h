// A file of events, one JSON object a line:
//
//   {"time":1800000000,"event":"LevelStart","parameters":{"EventType":"Level","LevelNum":"1"}}
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "sdk/Parameters.h"

namespace sdk {

// A file that would outgrow `maxBytes` is renamed to end in ".old", in place of the last such, and begun afresh.
// A last line that was cut short, as by a full disk, is ended before the next one. A named pipe is not written.
class EventFile {
 public:
  static constexpr std::uintmax_t DefaultMaxBytes = 1 << 20;

  // With no folder, events are dropped.
  EventFile(const std::filesystem::path& folder, std::string_view name, std::uintmax_t maxBytes = DefaultMaxBytes);

  // A failure is logged, and costs only this event.
  void Append(std::string_view event, const Parameters& parameters) const;

 private:
  void Write(std::string_view line) const;

  std::filesystem::path _path;
  std::uintmax_t _maxBytes;
};

}  // namespace sdk
