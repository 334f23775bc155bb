// A fixture with an empty world and no assets. An error that is logged and not taken fails the test.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/Engine.h"
#include "engine/device/HeadlessDevices.h"
#include "support/Matchers.h"

namespace engine {

class WorldTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_THAT(errors, testing::IsEmpty()); }

  void Step() { world.Step(frameSeconds); }
  void Run(float seconds) {
    for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames) Step();
  }
  std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

  float frameSeconds = 1.0f / 60;
  std::vector<std::string> errors;
  LogCapture capture{[this](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  }};
  HeadlessDevices devices;
  Resources resources;
  World world{devices.All(), resources, 1};
};

}  // namespace engine
