#include "platform/render/Renderer.h"

#include "platform/render/CanvasPainter.h"

namespace platform {

using namespace engine;

Renderer::Renderer(const std::filesystem::path& share)
    : _font(share / "font.otf"), _models(share / "assets/shaders"), _flats(share / "assets/shaders") {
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
  if (const Ref<Camera> camera = Camera::Main()) {
    const View view(*camera, size);
    _models.Collect(view);
    PaintFlatThings(view);
    if (_patches->GetAtlas().HasOverflowed()) {
      // Most of what is in it belongs to earlier screens.
      _patches->Clear();
      PaintFlatThings(view);
    }
    _target->Begin(camera->backgroundColor);
    _drawCalls = _models.Draw(view);
    _flats.Draw(_list, _patches->GetAtlas());
    ++_drawCalls;
  } else {
    _target->Begin(Clear);
  }
  _target->End();
  return *_target;
}

// Models get in front of a canvas by the depth test; quads and trails, which leave no depth, by coming after it.
void Renderer::PaintFlatThings(const View& view) {
  const std::vector<Canvas*> screenCanvases = Canvas::ScreenCanvases();
  _list.vertices.clear();
  _effects.Collect(view, screenCanvases, *_patches);
  _effects.PaintBeyond(screenCanvases.empty() ? 0 : screenCanvases.front()->PlaneDistance(), _list);

  for (const Canvas* canvas : Canvas::AllLive()) {
    if (!canvas->IsScreenCanvas()) PaintCanvas(*canvas, view, *_patches, _list);
  }
  for (const FloatingNumber* number : FloatingNumber::AllLive()) PaintFloatingNumber(*number, view, *_patches, _list);

  for (const Canvas* canvas : screenCanvases) {
    _effects.PaintBeyond(canvas->PlaneDistance(), _list);
    PaintCanvas(*canvas, view, *_patches, _list);
  }
  _effects.PaintBeyond(0, _list);
}

}  // namespace platform
