/*
 * Runs a particle effect on a clock of its own and draws each particle from its birth record and
 * age. Play resets the layers and gives the first births; OnSimulate then advances the clock, adds
 * births and drops what has expired, and AppendQuads places the quads that Particle::At returns.
 * _layers runs parallel to effect->layers and is sized by Prepare, which Play and Emit call before
 * they touch either. While _idle is set, the clock stands still and nothing is drawn.
 */
#include "engine/graphics/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/CosmeticRandom.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/ui/Canvas.h"

namespace engine {

void ParticleSystem::Play() {
  if (!Prepare()) return;
  // Clears the held particles of an earlier run, which would otherwise double up with the new
  // burst.
  Stop();
  for (std::size_t i = 0; i < _layers.size(); ++i) {
    const ParticleLayer& layer = effect->layers[i];
    _layers[i].hasBurst = false;
    // A prewarmed stream starts one longest life in the past, whatever its delay. With a rate of 4
    // and a life of 2, GiveDueBirths(0) below bears nine at once, at -2, -1.75 and so on up to 0.
    _layers[i].nextBirth = layer.prewarmed ? -layer.life.max : layer.delay;
  }
  _playedAt = _clock;
  _lastPosition = GetTransform().Position();
  GiveDueBirths(0);
}

void ParticleSystem::Stop() {
  _playing = false;
  for (std::size_t i = 0; i < _layers.size(); ++i) {
    if (effect->layers[i].held) _layers[i].particles.clear();
  }
}

void ParticleSystem::Emit(int count) {
  if (!Prepare()) return;
  for (std::size_t i = 0; i < _layers.size(); ++i) {
    // Held layers are left out because their particles do not expire; they go when Stop or
    // OnDisable clears them.
    if (!effect->layers[i].held) AddBurst(effect->layers[i], _layers[i], count, _clock);
  }
}

void ParticleSystem::AppendQuads(std::vector<Quad>& quads) const {
  if (_idle) return;
  const Transform& transform = GetTransform();
  const bool onCanvas = static_cast<bool>(GetObject().GetComponentInParent<Canvas>());
  const Quat rotation = onCanvas ? transform.Rotation() : NoRotation;
  const Vec3 flatten(1, 1, onCanvas ? 0 : 1);
  for (std::size_t i = 0; i < _layers.size(); ++i) {
    const ParticleLayer& layer = effect->layers[i];
    const bool follows = onCanvas || layer.follows || layer.held;
    for (const Particle& particle : _layers[i].particles) {
      // The absolute value keeps a mirrored object from giving quads a negative size.
      const float scale = layer.scale * std::abs(follows ? transform.WorldScale().x : particle.scale);
      std::optional<Quad> quad = particle.At(layer, static_cast<float>(_clock - particle.birth));
      if (!quad || scale == 0) continue;
      const Vec3 origin = follows ? transform.Position() : particle.origin;
      quad->position = origin + rotation * (quad->position * flatten * scale);
      quad->direction = rotation * quad->direction;
      quad->size *= scale;
      quads.push_back(*quad);
    }
  }
}

void ParticleSystem::OnEnable() {
  QuadRenderer::OnEnable();
  if (playsWhenEnabled) Play();
}

void ParticleSystem::OnDisable() {
  QuadRenderer::OnDisable();
  _layers.clear();
  _playing = false;
  _idle = true;
}

void ParticleSystem::OnSimulate(float dt) {
  if (_idle) return;
  _clock += dt;
  if (_playing) GiveDueBirths(dt);
  // Idle is assumed once births have ended, and taken back below if a particle remains. Held
  // layers can be skipped there, since GiveDueBirths keeps _playing set for them.
  _idle = !_playing;
  for (std::size_t i = 0; i < _layers.size(); ++i) {
    const ParticleLayer& layer = effect->layers[i];
    std::vector<Particle>& particles = _layers[i].particles;
    if (layer.held) continue;
    const auto mayLive = [&](const Particle& particle) { return _clock - particle.birth < layer.life.max; };
    // Erases from the front up to the first particle that could still be alive by the layer's
    // longest life. One whose own shorter life is over may stay a while, but At returns nothing
    // for it.
    particles.erase(particles.begin(), std::ranges::find_if(particles, mayLive));
    if (!particles.empty()) _idle = false;
  }
}

// Whether particles can be born.
bool ParticleSystem::Prepare() {
  if (effect == nullptr || !IsEnabled() || !GetObject().IsActiveInHierarchy()) return false;
  _layers.resize(effect->layers.size());
  _idle = false;
  return true;
}

// Each birth gets its own moment and place within the frame, so a stream is even at any frame rate.
void ParticleSystem::GiveDueBirths(float dt) {
  const double time = _clock - _playedAt;
  const Vec3 position = GetTransform().Position();
  // Worked out afresh on each call: still playing while a burst is pending, a layer is held or a
  // stream has births to come.
  _playing = false;
  for (std::size_t i = 0; i < _layers.size(); ++i) {
    const ParticleLayer& layer = effect->layers[i];
    LayerState& state = _layers[i];
    if (!state.hasBurst && time >= layer.delay) {
      state.hasBurst = true;
      AddBurst(layer, state, layer.burst, _playedAt + layer.delay);
    }
    const auto streams = [&] { return layer.rate > 0 && state.nextBirth < layer.delay + layer.duration; };
    // With a rate of zero, streams() ends the loop before the step divides by it.
    for (; state.nextBirth <= time && streams(); state.nextBirth += 1.0 / layer.rate) {
      Particle& particle = state.particles.emplace_back(NewParticle(layer, _playedAt + state.nextBirth));
      // The share runs back from the present place to the last one: a birth 0.025 s ago in a frame
      // of 0.1 s lies a quarter of the way back.
      if (dt > 0) particle.origin = Lerp(position, _lastPosition, static_cast<float>(time - state.nextBirth) / dt);
    }
    if (!state.hasBurst || layer.held || streams()) _playing = true;
  }
  _lastPosition = position;
}

void ParticleSystem::AddBurst(const ParticleLayer& layer, LayerState& state, int count, double birth) {
  for (int i = 0; i < count; ++i) {
    Particle& particle = state.particles.emplace_back(NewParticle(layer, birth));
    // Replaces the random turn. A burst of 4 stands at 0.125, 0.375, 0.625 and 0.875.
    if (layer.evenlySpaced) particle.turn = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
  }
}

Particle ParticleSystem::NewParticle(const ParticleLayer& layer, double birth) const {
  Random& random = CosmeticRandom();
  return {.birth = birth,
          .seed = random.NextBits(),
          .turn = random.NextFloat(),
          .extent = shapeRadius < 0 ? layer.extent : Vec3(shapeRadius),
          .sizeMultiplier = startSizeMultiplier,
          .origin = GetTransform().Position(),
          .scale = GetTransform().WorldScale().x};
}

}  // namespace engine
