// What the fuzz targets share: the shipped assets, a scratch copy of them, and a log that keeps quiet.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Log.h"

namespace fuzzing {

// The installed assets, found from the program as the game finds them.
std::filesystem::path ShippedAssets();

// A fresh copy of the shipped assets in a folder of its own, removed when the process ends.
std::filesystem::path CopyOfAssets();

// Writes `size` bytes to `file`.
void WriteFile(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size);

// From now on this thread's log lines go nowhere: refusals are expected, and the fuzzer judges by crashes.
void SilenceLog();

}  // namespace fuzzing
