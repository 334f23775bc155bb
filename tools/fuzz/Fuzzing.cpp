/*
 * Gives each fuzzing process its own asset folder, made on first request and kept until exit, so
 * that inputs can overwrite files in it.
 */
#include "fuzz/Fuzzing.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace fuzzing {
namespace fs = std::filesystem;

fs::path ShippedAssets() {
  // A program at /opt/game/bin/target gives /opt/game/share/reelwall/assets.
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/reelwall/assets";
}

fs::path CopyOfAssets() {
  static const fs::path scratch = [] {
    const fs::path folder = fs::temp_directory_path() / ("reelwall-fuzz-" + std::to_string(getpid()));
    // A killed process runs no exit handlers, so one with the same id may have left its folder
    // behind.
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy(fs::canonical(ShippedAssets()), folder / "assets", fs::copy_options::recursive);
    // `atexit` takes a plain function, which cannot capture `folder`, so the path is worked out
    // again.
    std::atexit([] { fs::remove_all(fs::temp_directory_path() / ("reelwall-fuzz-" + std::to_string(getpid()))); });
    return folder;
  }();
  return scratch / "assets";
}

void WriteFile(const fs::path& file, const std::uint8_t* data, std::size_t size) {
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void SilenceLog() {
  static const engine::LogCapture capture([](engine::LogLevel, std::string_view) {});
}

}  // namespace fuzzing
