// The sound service, and the component that owns the one audio source through which it plays.
#pragma once

#include <map>

#include "engine/device/AudioSource.h"
#include "game/services/ISoundService.h"

namespace game {

class SoundServiceContainer : public Component {
 public:
  // Over whatever is playing. A null clip is logged as an error.
  void Play(const AudioClip* clip) const;

 private:
  void OnCreate() override;

  Ref<AudioSource> _audioSource;
};

class SoundService final : public ISoundService {
 public:
  explicit SoundService(Ref<SoundServiceContainer> container);

  void PlaySound(SoundTypeEnum type, float delay) override;
  void PlaySound(const AudioClip* clip, float delay) override;

  bool IsSoundEnabled() const override { return _isSoundEnabled; }
  void SetSoundEnabled(bool value) override;
  bool IsHapticEnabled() const override { return _isHapticEnabled; }
  void SetHapticEnabled(bool value) override;

 private:
  void InitializeStates();
  void LoadSoundData();
  Task PlayLater(SoundTypeEnum type, float delay);
  Task PlayLater(const AudioClip* clip, float delay);

  std::map<std::string_view, const AudioClip*> _audioClips;
  Ref<SoundServiceContainer> _container;
  bool _isSoundEnabled = false;
  bool _isHapticEnabled = false;
};

}  // namespace game
