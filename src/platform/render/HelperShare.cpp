#include "platform/render/HelperShare.h"

#include <numeric>
#include <tuple>

namespace platform {
namespace {

float AreaWithin(const std::optional<Rect>& rect, Vec2 pixels) {
  if (!rect) return 0;
  const Vec2 size = glm::max(glm::min(rect->max, pixels) - glm::max(rect->min, Vec2(0)), Vec2(0));
  return size.x * size.y;
}

struct Share {
  std::vector<bool> isLent;
  long triangles = 0;
  std::optional<Rect> area;
};

// Grows a share from one batch, each time by the batch that grows its rectangle least.
Share GrowFrom(std::size_t seed, std::span<const long> triangles, std::span<const std::optional<Rect>> areas,
               Vec2 pixels, float total) {
  Share share{std::vector<bool>(triangles.size(), false)};
  constexpr std::size_t None = static_cast<std::size_t>(-1);
  for (std::size_t next = seed; next != None;) {
    share.isLent[next] = true;
    share.triangles += triangles[next];
    if (areas[next]) share.area = share.area ? Union(*share.area, *areas[next]) : *areas[next];
    if (static_cast<float>(share.triangles) >= total / 2) break;
    const bool mayGrow = static_cast<float>(share.triangles) < LeastHelperShare * total;
    next = None;
    float leastGrowth = 0;
    const float held = AreaWithin(share.area, pixels);
    for (std::size_t i = 0; i < triangles.size(); ++i) {
      if (share.isLent[i] || triangles[i] <= 0 ||
          static_cast<float>(share.triangles + triangles[i]) > MostHelperShare * total) {
        continue;
      }
      const float growth =
          areas[i] ? AreaWithin(share.area ? Union(*share.area, *areas[i]) : *areas[i], pixels) - held : 0;
      if (!mayGrow && growth > 0) continue;
      if (next == None || growth < leastGrowth || (growth == leastGrowth && triangles[i] > triangles[next])) {
        next = i;
        leastGrowth = growth;
      }
    }
  }
  return share;
}

}  // namespace

std::vector<bool> HelperShare(std::span<const long> triangles, std::span<const std::optional<Rect>> areas,
                              Vec2 pixels) {
  const auto total = static_cast<float>(std::accumulate(triangles.begin(), triangles.end(), 0L));
  // Shares that reach the least come first, the smallest rectangle first; the others by their triangles. The larger
  // share comes first where the rest is alike.
  const auto rank = [&](const Share& share) {
    const bool isEnough = static_cast<float>(share.triangles) >= LeastHelperShare * total;
    return std::tuple(!isEnough, isEnough ? AreaWithin(share.area, pixels) : 0.0f, -share.triangles);
  };
  std::optional<Share> best;
  // Cubic in the batches, of which a battle has 10 to 20: a few thousand steps a frame.
  for (std::size_t seed = 0; seed < triangles.size(); ++seed) {
    if (triangles[seed] <= 0 || static_cast<float>(triangles[seed]) > MostHelperShare * total) continue;
    Share share = GrowFrom(seed, triangles, areas, pixels, total);
    if (!best || rank(share) < rank(*best)) best = std::move(share);
  }
  return best ? best->isLent : std::vector<bool>(triangles.size(), false);
}

}  // namespace platform
