// What the engine needs from the machine that it runs on.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/device/PreferenceStore.h"

namespace engine {

struct AudioClip;

// The portrait picture, in screen points. The host scales it to its window, so play is the same at every size.
inline constexpr Vec2 ScreenSize{540, 960};

struct RefreshRate {
  std::uint32_t numerator = 60;
  std::uint32_t denominator = 1;
};

class Display {
 public:
  virtual ~Display() = default;

  virtual RefreshRate GetRefreshRate() const = 0;
  // In screen points from the bottom left.
  virtual Rect GetSafeArea() const = 0;
  virtual void SetTargetFrameRate(int framesPerSecond) = 0;
  virtual void SetKeepAwake(bool keepAwake) = 0;
  // While it is off, a second finger is ignored; while it is on, the newest finger takes over the pointer.
  virtual void SetMultiTouch(bool enabled) = 0;
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // Plays the clip once, over whatever is playing. `volume` is 0 to 1.
  virtual void Play(const AudioClip& clip, float volume) = 0;
};

enum class HapticImpact { Light, Medium, Heavy };

class Haptics {
 public:
  virtual ~Haptics() = default;

  void SetEnabled(bool enabled) { _enabled = enabled; }
  void Impact(HapticImpact impact) {
    if (_enabled) Vibrate(impact);
  }

 private:
  virtual void Vibrate(HapticImpact impact) = 0;

  bool _enabled = true;
};

// The calendar, as opposed to the game clock.
class WallClock {
 public:
  virtual ~WallClock() = default;

  // Seconds since 1970.
  virtual double UtcSeconds() const = 0;
  // Local time minus universal time.
  virtual int UtcOffsetSeconds() const = 0;
};

struct Devices {
  Display& display;
  AudioOutput& audio;
  Haptics& haptics;
  PreferenceStore& preferences;
  WallClock& wallClock;
};

}  // namespace engine
