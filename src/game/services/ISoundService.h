// Plays the game's short sounds and holds the player's two switches, sound and haptics.
#pragma once

#include "engine/device/AudioClip.h"
#include "game/core/ServiceLocator.h"

namespace game {

// The interface's sounds. Each is the clip "Sounds/" followed by its name.
enum class SoundTypeEnum { ButtonNeutral, ButtonNegative, None, Lose, Win, Merge, SlotPlace, ItemRelease };

class ISoundService : public IService {
 public:
  // Nothing happens if sound is off at the call. A `delay` of 1 is 100 ms; one of 0 lasts until the next frame.
  virtual void PlaySound(SoundTypeEnum type, float delay = 0) = 0;
  virtual void PlaySound(const AudioClip* clip, float delay = 0) = 0;

  virtual bool IsSoundEnabled() const = 0;
  virtual void SetSoundEnabled(bool value) = 0;
  virtual bool IsHapticEnabled() const = 0;
  virtual void SetHapticEnabled(bool value) = 0;
};

}  // namespace game
