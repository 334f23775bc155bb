// Processor time of the driver's threads, which the wall clock of a busy machine hides: those that set up triangles
// bound a frame, and the filling threads share the rest.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/render/ModelHelper.h"

namespace bench {

struct ThreadTimes {
  double settingUp = 0;  // Seconds, of the driver's thread that takes the GL calls and of the renderer's helper.
  double filling = 0;    // Seconds, of all the filling threads together.

  static ThreadTimes Now() {
    ThreadTimes times;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
      std::string name;
      std::getline(std::ifstream(task.path() / "comm"), name);
      double nanoseconds = 0;
      std::ifstream(task.path() / "schedstat") >> nanoseconds;
      if (name.starts_with("llvmpipe")) times.filling += nanoseconds / 1e9;
      if (name.ends_with(":gl0") || name == platform::ModelHelper::ThreadName) times.settingUp += nanoseconds / 1e9;
    }
    return times;
  }

  ThreadTimes operator-(const ThreadTimes& before) const {
    return {settingUp - before.settingUp, filling - before.filling};
  }
};

}  // namespace bench
