/*
 * Draws two pictures once and lays them into later frames for as long as the vertices they were
 * made from stay the same. Keep fills both, Holds compares the vertices, and Forget drops the
 * claim without freeing the targets. PaintUnder and PaintOver then put back only the changed
 * parts, and need a Keep before them.
 */
#include "platform/render/CoverLayer.h"

#include <algorithm>

namespace platform {
namespace {

// Two triangles for each rectangle, in clip space.
std::vector<Vec2> CornersOf(std::span<const Rect> rects, Vec2 pixels) {
  std::vector<Vec2> corners;
  corners.reserve(rects.size() * 6);
  for (const Rect& rect : rects) {
    // Pixel 0 goes to -1 and the full width to 1, so 480 of 1920 gives -0.5.
    const Vec2 low = rect.min / pixels * 2.0f - 1.0f;
    const Vec2 high = rect.max / pixels * 2.0f - 1.0f;
    corners.insert(corners.end(), {low, {high.x, low.y}, high, low, high, {low.x, high.y}});
  }
  return corners;
}

}  // namespace

CoverLayer::CoverLayer(const std::filesystem::path& shaders) : _program(shaders / "cover") {
  _program.Use();
  glUniform1i(_program.Uniform("colors"), 0);
  // The vertex array remembers this buffer and its format, so PaintOver has only to refill the
  // buffer.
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
  // A scissor left on would also limit the clear below, and old colours would stay outside it.
  glDisable(GL_SCISSOR_TEST);
  _under->Begin();
  int drawCalls = under();
  // Has to come after `under`, whose depths it takes over. Only the colours are cleared, so those
  // depths still hide what lies behind the models.
  _over->Begin(*_under);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  drawCalls += over();
  _shown = ChangeMask::OfWhatIsNotEmpty(_over->Read());
  _rear.assign(rear.begin(), rear.end());
  _front.assign(front.begin(), front.end());
  _holds = true;
  // Copies of the previous pictures are stale from here on.
  _isCopied = false;
  return drawCalls;
}

void CoverLayer::Forget() { _holds = false; }

const KeptPictures* CoverLayer::Copies() {
  if (!_holds || !_canCopy) return nullptr;
  if (!_isCopied) {
    // The picture over holds the depths of the models in front too, as the picture drawn whole does.
    _canCopy = _over->ReadDepths(_copies.depths);
    if (!_canCopy) return nullptr;
    const Rect all{Vec2(0), Vec2(_under->Size())};
    _under->ReadPart(all, _copies.under);
    _over->ReadPart(all, _copies.over);
    _copies.SortSquares();
    _isCopied = true;
  }
  return &_copies;
}

int CoverLayer::PaintUnder(std::span<const Rect> parts) const {
  glDisable(GL_SCISSOR_TEST);
  for (const Rect& part : parts) _under->CopyColors(glm::ivec2(part.min), glm::ivec2(part.Size()));
  return static_cast<int>(parts.size());
}

int CoverLayer::PaintOver(const ChangeMask& mask) {
  // A copy, so that the caller's mask keeps its marks. Both masks must be of the same size.
  ChangeMask shown = mask;
  shown &= *_shown;
  const std::vector<Vec2> corners = CornersOf(shown.Rects(), Vec2(_over->Size()));
  if (corners.empty()) return 0;
  _program.Use();
  _over->BindAsTextures();
  // Depth was settled when the picture was made. The test is turned on again at the end, but
  // blending stays on and culling off for whatever is drawn next.
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(_layout.Name());
  glBindBuffer(GL_ARRAY_BUFFER, _corners.Name());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(Vec2)), corners.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
  glEnable(GL_DEPTH_TEST);
  return 1;
}

}  // namespace platform
