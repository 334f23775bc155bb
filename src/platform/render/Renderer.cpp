#include "platform/render/Renderer.h"

#include <malloc.h>

#include <array>
#include <cmath>

#include "platform/render/CanvasPainter.h"

namespace platform {

namespace {

using namespace engine;

// A software driver takes and frees megabytes in every frame. Handed back to the system each time, they would cost
// more in page faults than the drawing does.
void KeepFreedMemory() {
  constexpr int Megabyte = 1 << 20;
  mallopt(M_TRIM_THRESHOLD, 64 * Megabyte);
  mallopt(M_MMAP_THRESHOLD, 4 * Megabyte);
}

float RearmostDepth(std::span<Canvas* const> screenCanvases) {
  return screenCanvases.empty() ? 0 : screenCanvases.front()->PlaneDistance();
}

// The share of the picture that a triangle covers. What lies behind the camera is not counted.
double CoveredShare(const FlatVertex& a, const FlatVertex& b, const FlatVertex& c) {
  std::array<Vec2, 9> corners;
  std::array<Vec2, 9> cut;
  std::size_t count = 0;
  for (const FlatVertex* vertex : {&a, &b, &c}) {
    if (vertex->position.w <= 0) return 0;
    corners[count++] = Vec2(vertex->position) / vertex->position.w;
  }
  // Cut by the four sides of the picture, |x| <= 1 and |y| <= 1.
  for (int side = 0; side < 4; ++side) {
    const int axis = side / 2;
    const float sign = side % 2 == 0 ? 1.0f : -1.0f;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const Vec2 from = corners[i];
      const Vec2 to = corners[(i + 1) % count];
      const float inFrom = 1 - sign * from[axis];
      const float inTo = 1 - sign * to[axis];
      if (inFrom >= 0) cut[kept++] = from;
      if ((inFrom >= 0) != (inTo >= 0)) cut[kept++] = from + (to - from) * (inFrom / (inFrom - inTo));
    }
    corners = cut;
    count = kept;
  }
  double twiceArea = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 from = corners[i];
    const Vec2 to = corners[(i + 1) % count];
    twiceArea += static_cast<double>(from.x) * to.y - static_cast<double>(to.x) * from.y;
  }
  return std::abs(twiceArea) / 8;  // The picture is 2 by 2.
}

}  // namespace

Renderer::Renderer(const std::filesystem::path& share)
    : _font(share / "font.otf"), _models(share / "assets/shaders"), _flats(share / "assets/shaders") {
  KeepFreedMemory();
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_DITHER);
}

const RenderTarget& Renderer::Draw(PixelSize size) {
  bool isNew = false;
  if (!_target || _target->Size() != size) {
    _target.emplace(size);
    _patches.emplace(_font, size);
    isNew = true;
  }
  _figures = {};
  const int madeBefore = _patches->Made() + _models.MeshesMade();
  std::swap(_behind, _drawnBehind);
  std::swap(_inFront, _drawnInFront);
  const Ref<Camera> camera = Camera::Main();
  if (!camera) {
    _behind.vertices.clear();
    _inFront.vertices.clear();
    _target->Begin(Color{0, 0, 0, 1});
    return *_target;
  }

  const View view(*camera, size);
  const std::vector<Canvas*> screenCanvases = Canvas::ScreenCanvases();
  const bool modelsChanged = _models.Prepare(view, camera->backgroundColor, RearmostDepth(screenCanvases));
  PaintFlatThings(view, screenCanvases);
  if (_patches->GetAtlas().HasOverflowed()) {
    // Most of what is in it belongs to earlier screens.
    _patches->Refill([&] { PaintFlatThings(view, screenCanvases); });
    isNew = true;
  }
  _figures.firstUses = _patches->Made() + _models.MeshesMade() - madeBefore;
  _figures.flatTriangles = static_cast<int>((_behind.vertices.size() + _inFront.vertices.size()) / 3);
  // A still screen is drawn once.
  if (!isNew && !modelsChanged && _figures.firstUses == 0 && _behind.vertices == _drawnBehind.vertices &&
      _inFront.vertices == _drawnInFront.vertices) {
    _figures.isUnchanged = true;
    return *_target;
  }

  _figures.drawCalls += _models.Draw(view);
  _target->Begin();
  _figures.drawCalls += _models.PaintAll();
  _figures.drawCalls += _flats.Draw(_behind, _patches->GetAtlas());
  _figures.drawCalls += _models.PaintWhatIsInFront();
  _figures.drawCalls += _flats.Draw(_inFront, _patches->GetAtlas());
  _figures.modelTriangles = _models.Triangles();
  return *_target;
}

double Renderer::Overdraw() const {
  double share = 0;
  for (const DrawList* list : {&_behind, &_inFront}) {
    const std::vector<FlatVertex>& vertices = list->vertices;
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3)
      share += CoveredShare(vertices[i], vertices[i + 1], vertices[i + 2]);
  }
  return share;
}

// A canvas hides all that is painted before it. Quads and trails are hidden by models too, through the depth test.
void Renderer::PaintFlatThings(const View& view, std::span<Canvas* const> screenCanvases) {
  _behind.vertices.clear();
  _inFront.vertices.clear();
  _effects.Collect(view, screenCanvases, *_patches);
  _effects.PaintBeyond(RearmostDepth(screenCanvases), _behind);

  for (const Canvas* canvas : Canvas::AllLive()) {
    if (!canvas->IsScreenCanvas()) PaintCanvas(*canvas, view, *_patches, _behind);
  }
  for (const FloatingNumber* number : FloatingNumber::AllLive()) PaintFloatingNumber(*number, view, *_patches, _behind);

  for (const Canvas* canvas : screenCanvases) {
    DrawList& list = canvas == screenCanvases.front() ? _behind : _inFront;
    _effects.PaintBeyond(canvas->PlaneDistance(), list);
    PaintCanvas(*canvas, view, *_patches, list);
  }
  _effects.PaintBeyond(0, _inFront);
}

}  // namespace platform
