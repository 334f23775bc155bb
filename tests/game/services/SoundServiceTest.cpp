/*
 * Drives the sound service through its switches and reads what reached the recorded audio and
 * haptic devices. A sound is played in a later step and not within the call, so the tests step the
 * world before they count.
 */
#include "game/services/ISoundService.h"
#include "support/GameTest.h"

namespace game {
namespace {

class SoundServiceTest : public GameTest {
 protected:
  ISoundService& StartSound() {
    StartWith([] {});
    return *Resolve<ISoundService>();
  }
};

TEST_F(SoundServiceTest, SwitchesStartOnAndOnlyAStoredOneKeepsThemOn) {
  // Just a 1 counts as on: the 2 is read as off and written back as 0, while the missing sound
  // switch is written as 1.
  devices.preferences.Write("HapticEnabled", 2);
  ISoundService& sound = StartSound();
  EXPECT_TRUE(sound.IsSoundEnabled());
  EXPECT_EQ(Preferences().GetInt("SoundEnabled", -1), 1);
  EXPECT_EQ(Preferences().GetInt("HapticEnabled", -1), 0);

  Vibrate(HapticImpact::Heavy);
  sound.SetHapticEnabled(true);
  Vibrate(HapticImpact::Light);
  EXPECT_THAT(devices.haptics.impacts, testing::ElementsAre(HapticImpact::Light));
}

TEST_F(SoundServiceTest, TheSwitchCountsAtTheCallAndADelayIsInTenthsOfASecond) {
  ISoundService& sound = StartSound();
  sound.PlaySound(SoundTypeEnum::Merge);
  // 0.2 tenths are 0.02 seconds, so the clip misses the first step and plays in the second.
  sound.PlaySound(&Load<AudioClip>("Sounds/Chest"), 0.2f);
  // The two sounds asked for before this still play. The two after it are dropped for good, even
  // though the switch is on again later.
  sound.SetSoundEnabled(false);
  sound.PlaySound(SoundTypeEnum::Win);
  sound.PlaySound(&Load<AudioClip>("Sounds/Lose"));
  EXPECT_TRUE(devices.audio.played.empty());

  Step();
  EXPECT_EQ(TimesPlayed("Sounds/Merge"), 1);
  EXPECT_EQ(TimesPlayed("Sounds/Chest"), 0);
  sound.SetSoundEnabled(true);
  Step();
  EXPECT_EQ(TimesPlayed("Sounds/Chest"), 1);
  ASSERT_EQ(devices.audio.played.size(), 2U);
  EXPECT_EQ(devices.audio.played[0].volume, 0.5f);
}

TEST_F(SoundServiceTest, AMissingClipIsLogged) {
  ISoundService& sound = StartSound();
  sound.PlaySound(SoundTypeEnum::None);
  sound.PlaySound(nullptr);
  Step();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("The None is not present in the dictionary", "Clip is null"));
}

}  // namespace
}  // namespace game
