/*
 * Advances the current clip each step and picks its successor. A fired trigger takes over at once,
 * and when a Once clip has run out, control falls back to the looping clip that the set parameters
 * select. Each change goes through SwitchTo, which restarts the cross-fade.
 */
#include "engine/graphics/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Model.h"

namespace engine {
namespace {

constexpr float CrossFadeSeconds = 0.12f;

}  // namespace

void Animator::SetBool(ParameterId parameter, bool value) {
  std::erase(_setParameters, parameter);
  if (value) _setParameters.push_back(parameter);
}

void Animator::SetTrigger(ParameterId parameter) {
  const auto state = std::ranges::find(states, parameter, &State::parameter);
  // The first state with this parameter decides. Once a Final state plays, no trigger gets past
  // this line.
  if (state == states.end() || state->kind == Kind::WhileSet || _playing == Kind::Final) return;
  _playing = state->kind;
  SwitchTo(state->clip);
}

void Animator::OnSimulate(float dt) {
  _blend = std::min(_blend + dt / CrossFadeSeconds, 1.0f);
  _current.time += dt * speed;
  const float duration = _current.clip != nullptr ? _current.clip->duration : 0;
  if (_playing != Kind::WhileSet) {
    _current.time = std::min(_current.time, duration);
    if (_playing == Kind::Final || _current.time < duration) return;
    _playing = Kind::WhileSet;
  } else if (duration > 0 && _current.time >= duration) {
    // Keeps the overshoot so that the loop stays even: 1.05 in a clip of 1 second becomes 0.05.
    _current.time = std::fmod(_current.time, duration);
  }
  if (const AnimationClip* clip = LoopingClip(); clip != _current.clip) SwitchTo(clip);
}

const AnimationClip* Animator::LoopingClip() const {
  // The order of `states` is their priority: the first one that is set wins.
  for (const State& state : states) {
    if (state.kind == Kind::WhileSet && std::ranges::count(_setParameters, state.parameter) > 0) return state.clip;
  }
  return defaultClip;
}

void Animator::SwitchTo(const AnimationClip* clip) {
  // The outgoing clip keeps the time it had reached, as only `_current` advances. A switch during
  // a fade drops the older clip.
  _previous = _current;
  _current = {clip, 0};
  _blend = 0;
}

}  // namespace engine
