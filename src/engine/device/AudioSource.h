// Plays clips from a scene object. Sound has no position.
#pragma once

#include "engine/scene/World.h"

namespace engine {

class AudioSource : public Component {
 public:
  const AudioClip* clip = nullptr;
  float volume = 1;

  void Play() const {
    if (clip != nullptr) PlayOneShot(*clip);
  }
  void PlayOneShot(const AudioClip& other) const { World::Current().devices.audio.Play(other, volume); }
};

}  // namespace engine
