#include "engine/graphics/FloatingNumber.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/CosmeticRandom.h"

namespace engine {
namespace {

// Shares of its life.
constexpr float PoppedAt = 0.1f;
constexpr float SettledAt = 0.28f;
constexpr float FadesFrom = 0.7f;

constexpr float FirstScale = 0.5f;
constexpr float PoppedScale = 1.35f;
constexpr float WidestDrift = 0.3f;  // Sideways, against its rise.

// Numbers that start together rise to different lines, or two would read as one.
constexpr int Lines = 4;
constexpr float LineSpacing = 1.3f;  // In font sizes, as is the next.
constexpr float CrowdingDistance = 2;

}  // namespace

void FloatingNumber::Show(Vec3 position, float value) {
  const auto neighbours = std::ranges::count_if(AllLive(), [&](const FloatingNumber* other) {
    return !other->_text.empty() && other->Opacity() == 1 &&
           glm::distance(other->_origin, position) < CrowdingDistance * fontSize;
  });
  _text = std::to_string(std::lround(value));
  _origin = position;
  _drift = Vec3(CosmeticRandom().Range(-WidestDrift, WidestDrift), 1, 0) * rise;
  _drift.y += static_cast<float>(neighbours % Lines) * LineSpacing * fontSize;
  _age = 0;
  GetTransform().SetPosition(position);
}

float FloatingNumber::Scale() const {
  const float progress = _age / lifetime;
  if (progress < PoppedAt) return Lerp(FirstScale, PoppedScale, progress / PoppedAt);
  return Lerp(PoppedScale, 1.0f, std::min((progress - PoppedAt) / (SettledAt - PoppedAt), 1.0f));
}

float FloatingNumber::Opacity() const { return std::clamp((1 - _age / lifetime) / (1 - FadesFrom), 0.0f, 1.0f); }

void FloatingNumber::OnSimulate(float dt) {
  if (_text.empty()) return;
  _age = std::min(_age + dt, lifetime);
  const float left = 1 - _age / lifetime;
  GetTransform().SetPosition(_origin + _drift * (1 - left * left * left));
  if (_age >= lifetime) GetObject().Destroy();
}

}  // namespace engine
