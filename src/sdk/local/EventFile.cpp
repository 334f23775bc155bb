#include "sdk/local/EventFile.h"

#include <cerrno>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "sdk/JsonText.h"

namespace sdk {

namespace fs = std::filesystem;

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
  if (fs::is_regular_file(_path) && fs::file_size(_path) + line.size() > _maxBytes) {
    fs::rename(_path, fs::path(_path) += ".old");
  }
  // A pipe would keep the game waiting for a reader, and a reader that went away would end it.
  if (fs::is_fifo(_path)) throw std::runtime_error("it is a named pipe");
  std::ofstream file(_path, std::ios::app | std::ios::binary);
  if (!(file << line << std::flush)) throw std::system_error(errno, std::generic_category());
}

}  // namespace sdk
