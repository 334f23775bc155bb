// A fixture that is a playtest rig: the real assets and start-up, with the real game scene or a part of it.
// An error that is logged and not taken fails the test.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "engine/device/AudioClip.h"
#include "playtest/Rig.h"
#include "support/Matchers.h"

namespace game {

class GameTest : public testing::Test, public playtest::Rig {
 protected:
  using Rig::Run;

  void TearDown() override {
    Close();
    EXPECT_THAT(errors, testing::IsEmpty());
  }

  void StartWith(std::function<void()> gameScene) {
    options.gameScene = std::move(gameScene);
    Start();
  }

  std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

  long TimesPlayed(std::string_view clip) const {
    return std::ranges::count_if(devices.audio.played, [&](const auto& sound) { return sound.clip->name == clip; });
  }
};

}  // namespace game
