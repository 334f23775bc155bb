// Draws this thread's world as its main camera sees it. It only reads.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/render/EffectPainter.h"
#include "platform/render/FlatPass.h"
#include "platform/render/ModelPass.h"
#include "platform/render/RenderTarget.h"

namespace platform {

// Needs a current OpenGL ES 3 context for as long as it lives. The models and sprites that it has drawn must outlive it.
class Renderer {
 public:
  // `share` holds the font and the assets. Throws GraphicsError.
  explicit Renderer(const std::filesystem::path& share);

  // The picture is valid until the next call.
  const RenderTarget& Draw(PixelSize size);
  // Of the last picture.
  int DrawCalls() const { return _drawCalls; }

 private:
  void PaintFlatThings(const View& view);

  Font _font;
  ModelPass _models;
  FlatPass _flats;
  EffectPainter _effects;
  DrawList _list;
  std::optional<RenderTarget> _target;
  std::optional<PatchCache> _patches;
  int _drawCalls = 0;
};

}  // namespace platform
