// Where the game's files are on this machine, whatever the working folder.
#pragma once

#include <filesystem>

namespace platform {

// For the preferences and the log: $XDG_DATA_HOME/reelwall, or else ~/.local/share/reelwall.
// It may not exist yet.
std::filesystem::path UserFolder();

// ../share/reelwall/assets, seen from the folder that holds the running program.
std::filesystem::path AssetsFolder();

}  // namespace platform
