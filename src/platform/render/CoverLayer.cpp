#include "platform/render/CoverLayer.h"

#include <algorithm>

namespace platform {
namespace {

// In pixels, the side of the squares in which the picture over is laid, or not, as a whole.
constexpr int Tile = 32;

// Two triangles for each run of squares along a row in which some pixel is not empty, in clip space.
std::vector<Vec2> CornersOfWhatIsNotEmpty(const Bitmap& picture) {
  const glm::ivec2 tiles = (picture.size + Tile - 1) / Tile;
  std::vector<bool> isUsed(static_cast<std::size_t>(tiles.x) * tiles.y);
  for (int y = 0; y < picture.size.y; ++y) {
    const int row = (picture.size.y - 1 - y) / Tile;  // The bitmap's rows run from the top.
    for (int x = 0; x < picture.size.x; ++x) {
      if (picture.At(x, y) != Pixel{}) isUsed[static_cast<std::size_t>(row) * tiles.x + x / Tile] = true;
    }
  }
  std::vector<Vec2> corners;
  const Vec2 pixels(picture.size);
  const auto toClip = [&](glm::ivec2 point) { return glm::min(Vec2(point * Tile), pixels) / pixels * 2.0f - 1.0f; };
  for (int row = 0; row < tiles.y; ++row) {
    for (int start = 0; start < tiles.x;) {
      if (!isUsed[static_cast<std::size_t>(row) * tiles.x + start]) {
        ++start;
        continue;
      }
      int end = start;
      while (end < tiles.x && isUsed[static_cast<std::size_t>(row) * tiles.x + end]) ++end;
      const Vec2 low = toClip({start, row});
      const Vec2 high = toClip({end, row + 1});
      corners.insert(corners.end(), {low, {high.x, low.y}, high, low, high, {low.x, high.y}});
      start = end;
    }
  }
  return corners;
}

}  // namespace

CoverLayer::CoverLayer(const std::filesystem::path& shaders) : _program(shaders / "cover") {
  _program.Use();
  glUniform1i(_program.Uniform("colors"), 0);
  glBindVertexArray(_layout.Name());
  glBindBuffer(GL_ARRAY_BUFFER, _corners.Name());
  SetAttribute(0, 2, sizeof(Vec2), 0);
}

bool CoverLayer::Holds(std::span<const FlatVertex> rear, std::span<const FlatVertex> front) const {
  return _holds && std::ranges::equal(rear, _rear) && std::ranges::equal(front, _front);
}

int CoverLayer::Keep(PixelSize size, std::span<const FlatVertex> rear, std::span<const FlatVertex> front,
                     const std::function<int()>& under, const std::function<int()>& over) {
  if (!_under || _under->Size() != size) {
    _under.emplace(size);
    _over.emplace(size);
  }
  glDisable(GL_SCISSOR_TEST);
  _under->Begin();
  int drawCalls = under();
  _over->Begin(*_under);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  drawCalls += over();
  const std::vector<Vec2> corners = CornersOfWhatIsNotEmpty(_over->Read());
  glBindBuffer(GL_ARRAY_BUFFER, _corners.Name());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(Vec2)), corners.data(), GL_STATIC_DRAW);
  _cornerCount = static_cast<int>(corners.size());
  _rear.assign(rear.begin(), rear.end());
  _front.assign(front.begin(), front.end());
  _holds = true;
  return drawCalls;
}

void CoverLayer::Forget() { _holds = false; }

int CoverLayer::PaintUnder(glm::ivec2 corner, glm::ivec2 size) const {
  glDisable(GL_SCISSOR_TEST);
  _under->CopyPart(corner, size);
  return 1;
}

int CoverLayer::PaintOver() const {
  if (_cornerCount == 0) return 0;
  _program.Use();
  _over->BindAsTextures();
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(_layout.Name());
  glDrawArrays(GL_TRIANGLES, 0, _cornerCount);
  glEnable(GL_DEPTH_TEST);
  return 1;
}

}  // namespace platform
