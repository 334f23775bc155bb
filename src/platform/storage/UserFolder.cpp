#include "platform/storage/UserFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {
namespace {

namespace fs = std::filesystem;

// An empty or relative setting counts as none, as the XDG base directory rules ask.
bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

fs::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); IsAbsolute(home)) return home;
  const passwd* account = getpwuid(getuid());
  return account != nullptr ? account->pw_dir : ".";
}

}  // namespace

fs::path UserFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  return (IsAbsolute(data) ? fs::path(data) : HomeFolder() / ".local/share") / "reelwall";
}

fs::path AssetsFolder() {
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/reelwall/assets";
}

}  // namespace platform
