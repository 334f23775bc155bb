#include "platform/render/Renderer.h"

#include <malloc.h>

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

}  // namespace

Renderer::Renderer(const std::filesystem::path& share)
    : _font(share / "font.otf"), _models(share / "assets/shaders"), _flats(share / "assets/shaders") {
  KeepFreedMemory();
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_DITHER);
}

const RenderTarget& Renderer::Draw(PixelSize size) {
  if (!_target || _target->Size() != size) {
    _target.emplace(size);
    _patches.emplace(_font, size);
  }
  _drawCalls = 0;
  const Ref<Camera> camera = Camera::Main();
  if (!camera) {
    _target->Begin(Color{0, 0, 0, 1});
    return *_target;
  }

  const View view(*camera, size);
  const std::vector<Canvas*> screenCanvases = Canvas::ScreenCanvases();
  _drawCalls += _models.Draw(view, camera->backgroundColor, RearmostDepth(screenCanvases));
  PaintFlatThings(view, screenCanvases);
  if (_patches->GetAtlas().HasOverflowed()) {
    // Most of what is in it belongs to earlier screens.
    _patches->Refill([&] { PaintFlatThings(view, screenCanvases); });
  }
  _target->Begin();
  _drawCalls += _models.PaintAll();
  _drawCalls += _flats.Draw(_behind, _patches->GetAtlas());
  _drawCalls += _models.PaintWhatIsInFront();
  _drawCalls += _flats.Draw(_inFront, _patches->GetAtlas());
  return *_target;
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
