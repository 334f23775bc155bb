// Devices that live in memory and record what is asked of them, for running the game with no window.
#pragma once

#include <map>
#include <vector>

#include "engine/device/Devices.h"

namespace engine {

struct HeadlessDisplay final : Display {
  RefreshRate refreshRate;
  Rect safeArea{Vec2(0), ScreenSize};
  int targetFrameRate = 0;
  bool keepsAwake = false;
  bool multiTouch = true;

  RefreshRate GetRefreshRate() const override { return refreshRate; }
  Rect GetSafeArea() const override { return safeArea; }
  void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
  void SetKeepAwake(bool keepAwake) override { keepsAwake = keepAwake; }
  void SetMultiTouch(bool enabled) override { multiTouch = enabled; }
};

struct RecordedAudio final : AudioOutput {
  struct Sound {
    // The caller's clip itself, not a copy, so it must outlive any use of this record.
    const AudioClip* clip;
    float volume;
  };
  std::vector<Sound> played;

  void Play(const AudioClip& clip, float volume) override { played.push_back({&clip, volume}); }
};

struct RecordedHaptics final : Haptics {
  std::vector<HapticImpact> impacts;

 private:
  // Reached only through Impact, and only while haptics are enabled, so a muted impact leaves no
  // entry.
  void Vibrate(HapticImpact impact) override { impacts.push_back(impact); }
};

struct MemoryPreferences final : PreferenceStore {
  // The transparent comparison lets Read look up a `string_view` without building a string first.
  std::map<std::string, Value, std::less<>> values;
  // True from a Write or Erase until the next Flush. It tells of calls, not of differences:
  // writing the same value again sets it too.
  bool hasUnflushed = false;

  std::optional<Value> Read(std::string_view key) const override;
  void Write(std::string_view key, Value value) override;
  void Erase(std::string_view key) override;
  void Flush() override { hasUnflushed = false; }
};

struct ManualClock final : WallClock {
  // Stands still until someone assigns it, so runs that depend on the time can be repeated.
  double utcSeconds = 1'800'000'000;
  int utcOffsetSeconds = 0;

  double UtcSeconds() const override { return utcSeconds; }
  int UtcOffsetSeconds() const override { return utcOffsetSeconds; }
};

struct HeadlessDevices {
  HeadlessDisplay display;
  RecordedAudio audio;
  RecordedHaptics haptics;
  MemoryPreferences preferences;
  ManualClock wallClock;

  // The result refers to the members of this object, so this must stay alive and in place for as
  // long as those devices are used.
  Devices All() { return {display, audio, haptics, preferences, wallClock}; }
};

}  // namespace engine
