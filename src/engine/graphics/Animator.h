// A small state machine that chooses which of a model's clips plays. The renderer turns that into a pose.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

struct AnimationClip;

class Animator : public Component {
 public:
  enum class ParameterId : std::uint32_t {};

  static constexpr ParameterId IdOf(std::string_view name) {
    std::uint32_t hash = 2166136261U;
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
    return ParameterId{hash};
  }

  enum class Kind {
    WhileSet,  // Loops while its bool parameter is true.
    Once,      // Plays through when its trigger is fired, interrupting what was playing.
    Final,     // Like Once, but holds its last pose for good.
  };

  struct State {
    ParameterId parameter;
    Kind kind;
    const AnimationClip* clip;
  };

  struct Playback {
    const AnimationClip* clip = nullptr;
    float time = 0;  // Seconds, within the clip.
  };

  const AnimationClip* defaultClip = nullptr;  // Loops when no state applies.
  std::vector<State> states;
  float speed = 1;

  // A parameter that no state has is ignored.
  void SetBool(ParameterId parameter, bool value);
  void SetTrigger(ParameterId parameter);

  Playback Current() const { return _current; }
  // The clip that is fading out, and the weight of the current one against it, 0 to 1.
  Playback Previous() const { return _previous; }
  float Blend() const { return _blend; }

 private:
  void OnSimulate(float dt) override;
  const AnimationClip* LoopingClip() const;
  void SwitchTo(const AnimationClip* clip);

  std::vector<ParameterId> _setParameters;
  Kind _playing = Kind::WhileSet;
  Playback _current;
  Playback _previous;
  float _blend = 1;
};

}  // namespace engine
