#include "engine/graphics/FloatingNumber.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <cstdint>
#include <deque>
#include <unordered_map>

#include "engine/graphics/CosmeticRandom.h"

namespace engine {
namespace {

// Shares of its life.
constexpr float PoppedAt = 0.1f;
constexpr float SettledAt = 0.28f;
constexpr float FadesFrom = 0.7f;
constexpr float TakesInUntil = 0.3f;  // A hit on its spot until then is added to it.

constexpr float FirstScale = 0.5f;
constexpr float PoppedScale = 1.35f;
constexpr float WidestDrift = 0.3f;  // Sideways, against its rise.

// Numbers that start on one spot one after another, or side by side at about the same time, rise to different lines,
// or two would read as one.
constexpr int Lines = 4;
constexpr float LineSpacing = 1.3f;  // In font sizes, as is the next.
constexpr float SpotSize = 2;

}  // namespace

// The world's numbers by the spot where they started, and in the order in which they were shown.
struct FloatingNumber::Crowd {
  struct Spot {
    Ref<FloatingNumber> latest;
    int shown = 0;
  };

  std::unordered_map<std::uint64_t, Spot> spots;
  std::deque<Ref<FloatingNumber>> latest;  // The last MostShown.

  static glm::ivec3 CellOf(Vec3 position, float fontSize) {
    return glm::ivec3(glm::floor(position / (SpotSize * fontSize)));
  }
  static std::uint64_t Key(glm::ivec3 cell) {
    constexpr std::uint64_t Mask = (1U << 21U) - 1;
    const auto part = [](int coordinate) { return static_cast<std::uint64_t>(coordinate) & Mask; };
    return part(cell.x) | part(cell.y) << 21U | part(cell.z) << 42U;
  }
  const Spot* Find(glm::ivec3 cell) const {
    const auto found = spots.find(Key(cell));
    return found == spots.end() ? nullptr : &found->second;
  }
};

void FloatingNumber::Show(Vec3 position, float value) {
  Crowd& crowd = World::Current().Get<Crowd>();
  const glm::ivec3 cell = Crowd::CellOf(position, fontSize);
  Crowd::Spot& spot = crowd.spots[Crowd::Key(cell)];
  if (FloatingNumber* other = spot.latest.Get(); other != nullptr && other != this && other->CanTakeIn(*this)) {
    other->_value += value;
    other->_text = std::to_string(std::lround(other->_value));
    _text.clear();
    GetObject().Destroy();
    return;
  }

  _value = value;
  _text = std::to_string(std::lround(value));
  _origin = position;
  _drift = Vec3(CosmeticRandom().Range(-WidestDrift, WidestDrift), 1, 0) * rise;
  _line = LineBeside(crowd, cell, spot.shown++ % Lines);
  _drift.y += static_cast<float>(_line) * LineSpacing * fontSize;
  _age = 0;
  _end = lifetime;
  GetTransform().SetPosition(position);
  spot.latest = this;

  crowd.latest.emplace_back(this);
  if (crowd.latest.size() > MostShown) {
    if (FloatingNumber* oldest = crowd.latest.front().Get()) oldest->FadeEarly();
    crowd.latest.pop_front();
  }
}

// The first line from `first` on that no new number on this spot or the spots beside it rises to: two that start side
// by side at one height would read as one long number.
int FloatingNumber::LineBeside(const Crowd& crowd, glm::ivec3 cell, int first) const {
  std::bitset<Lines> taken;
  for (int x = -1; x <= 1; ++x) {
    for (int y = -1; y <= 1; ++y) {
      for (int z = -1; z <= 1; ++z) {
        const Crowd::Spot* near = crowd.Find(cell + glm::ivec3(x, y, z));
        const FloatingNumber* other = near ? near->latest.Get() : nullptr;
        if (other != nullptr && other != this && other->IsNew()) taken.set(static_cast<std::size_t>(other->_line));
      }
    }
  }
  for (int i = 0; i < Lines; ++i) {
    const int line = (first + i) % Lines;
    if (!taken.test(static_cast<std::size_t>(line))) return line;
  }
  return first;
}

bool FloatingNumber::IsNew() const { return !_text.empty() && _age < TakesInUntil * lifetime; }

bool FloatingNumber::CanTakeIn(const FloatingNumber& other) const {
  return IsNew() && color == other.color && fontSize == other.fontSize && lifetime == other.lifetime;
}

void FloatingNumber::FadeEarly() { _end = std::min(_end, _age + (1 - FadesFrom) * lifetime); }

float FloatingNumber::Scale() const {
  const float progress = _age / lifetime;
  if (progress < PoppedAt) return Lerp(FirstScale, PoppedScale, progress / PoppedAt);
  return Lerp(PoppedScale, 1.0f, std::min((progress - PoppedAt) / (SettledAt - PoppedAt), 1.0f));
}

float FloatingNumber::Opacity() const {
  return std::clamp((std::min(lifetime, _end) - _age) / ((1 - FadesFrom) * lifetime), 0.0f, 1.0f);
}

void FloatingNumber::OnSimulate(float dt) {
  if (_text.empty()) return;
  _age = std::min(_age + dt, lifetime);
  const float left = 1 - _age / lifetime;
  GetTransform().SetPosition(_origin + _drift * (1 - left * left * left));
  if (_age >= std::min(lifetime, _end)) GetObject().Destroy();
}

}  // namespace engine
