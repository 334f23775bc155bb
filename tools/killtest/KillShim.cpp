// Preloaded into the real program by the kill test: with REELWALL_KILL_AT_WRITE=N, the process kills itself just
// before its Nth write to a file of the preference store (the database, its write-ahead log or its index).
#include <dlfcn.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

long Target() {
  static const long target = [] {
    const char* text = std::getenv("REELWALL_KILL_AT_WRITE");
    return text != nullptr ? std::atol(text) : 0L;
  }();
  return target;
}

std::atomic<long> writes = 0;

bool IsStore(int descriptor) {
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
  char path[PATH_MAX];
  const ssize_t length = readlink(link, path, sizeof path - 1);
  if (length <= 0) return false;
  path[length] = '\0';
  return std::strstr(path, "/preferences.db") != nullptr;
}

void Count(int descriptor) {
  if (Target() > 0 && IsStore(descriptor) && ++writes == Target()) kill(getpid(), SIGKILL);
}

template <class Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

ssize_t write(int descriptor, const void* data, size_t size) {
  static const auto next = Next<ssize_t (*)(int, const void*, size_t)>("write");
  Count(descriptor);
  return next(descriptor, data, size);
}

ssize_t pwrite(int descriptor, const void* data, size_t size, off_t offset) {
  static const auto next = Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
  Count(descriptor);
  return next(descriptor, data, size, offset);
}

ssize_t pwrite64(int descriptor, const void* data, size_t size, off64_t offset) {
  static const auto next = Next<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
  Count(descriptor);
  return next(descriptor, data, size, offset);
}

}  // extern "C"
