#include "sdk/local/EventFile.h"

#include <cerrno>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "sdk/JsonText.h"

namespace sdk {

namespace fs = std::filesystem;

namespace {

// A line that a full disk or a kill cut short has no end, and the next one must not be joined to it.
bool EndsInTheMiddleOfALine(const fs::path& path) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  return file.tellg() > 0 && file.seekg(-1, std::ios::end) && file.get() != '\n';
}

}  // namespace

EventFile::EventFile(const fs::path& folder, std::string_view name, std::uintmax_t maxBytes)
    : _path(folder.empty() ? fs::path() : folder / name), _maxBytes(maxBytes) {}

void EventFile::Append(std::string_view event, const Parameters& parameters) const {
  if (_path.empty()) return;
  std::string members;
  for (const auto& [key, value] : parameters) {
    members += (members.empty() ? "" : ",") + QuoteJson(key) + ':' + QuoteJson(value);
  }
  const auto time = static_cast<std::int64_t>(engine::World::Current().devices.wallClock.UtcSeconds());
  try {
    Write(fmt::format(R"({{"time":{},"event":{},"parameters":{{{}}}}})", time, QuoteJson(event), members) + '\n');
  } catch (const std::system_error& error) {
    engine::Log::Error("Cannot write {}: {}", _path.string(), error.code().message());
  } catch (const std::runtime_error& error) {
    engine::Log::Error("Cannot write {}: {}", _path.string(), error.what());
  }
}

void EventFile::Write(std::string_view line) const {
  if (line.size() > _maxBytes) throw std::system_error(std::make_error_code(std::errc::file_too_large));
  fs::create_directories(_path.parent_path());
  std::string text(line);
  if (fs::is_regular_file(_path)) {
    if (EndsInTheMiddleOfALine(_path)) text.insert(0, 1, '\n');
    if (fs::file_size(_path) + text.size() > _maxBytes) {
      fs::rename(_path, fs::path(_path) += ".old");
      text = line;
    }
  }
  // A pipe would keep the game waiting for a reader, and a reader that went away would end it.
  if (fs::is_fifo(_path)) throw std::runtime_error("it is a named pipe");
  std::ofstream file(_path, std::ios::app | std::ios::binary);
  if (!(file << text << std::flush)) throw std::system_error(errno, std::generic_category());
}

}  // namespace sdk
