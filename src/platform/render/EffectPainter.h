// Paints the world's quads and trails from back to front, in instalments, so that canvases can go between them.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/graphics/QuadRenderer.h"
#include "engine/graphics/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "platform/render/DrawList.h"
#include "platform/render/PatchCache.h"
#include "platform/render/View.h"

namespace platform {

class EffectPainter {
 public:
  // Takes in all of the current world's but those on `screenCanvases`.
  void Collect(const View& view, std::span<engine::Canvas* const> screenCanvases, PatchCache& patches);
  // Adds those that lie beyond `depth` and have not been added yet.
  void PaintBeyond(float depth, DrawList& list);

 private:
  // Convex, of at most eight corners.
  struct Sheet {
    std::array<FlatVertex, 8> corners;
    std::size_t count = 0;
  };

  struct Turn {
    float depth;
    std::size_t sheet;
  };

  void AddQuad(const engine::Quad& quad, const View& view, PatchCache& patches);
  void AddTrail(const engine::TrailRenderer& trail, const View& view, PatchCache& patches);
  void Add(const Sheet& sheet, float depth);

  std::vector<engine::Quad> _quads;
  std::vector<Sheet> _sheets;
  std::vector<Turn> _turns;
  std::size_t _painted = 0;
};

}  // namespace platform
