// Draws this thread's world as its main camera sees it. It only reads.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/CoverLayer.h"
#include "platform/render/EffectPainter.h"
#include "platform/render/FillingThreads.h"
#include "platform/render/FlatPass.h"
#include "platform/render/FrameFigures.h"
#include "platform/render/ModelLayer.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/SharedContext.h"
#include "platform/render/SquarePainter.h"

namespace platform {

// Needs a current OpenGL ES 3 context for as long as it lives. The models and sprites that it has drawn must outlive
// it.
class Renderer {
 public:
  // `share` holds the font and the assets. With `helpers`, some of the drawing is done on a context of its own.
  // Throws GraphicsError.
  explicit Renderer(const std::filesystem::path& share, const SharedContextMaker& helpers = {});

  // The longest side of a picture that Draw can make with the current context.
  static int LongestPicture();
  // The picture is valid until the next call.
  const RenderTarget& Draw(PixelSize size);
  // Once the picture has been shown or read, before the world changes for the next. It waits for the driver.
  void OnShown() { _models.OnShown(); }
  // Of the last picture.
  const FrameFigures& Figures() const { return _figures; }
  // Where the last picture was drawn, in its pixels: all of it, some rectangles none of which overlap, or nothing when
  // it is the one before.
  std::span<const Rect> Parts() const { return _parts; }
  // Where the last picture's parts were drawn on this thread, their pixels with the rows from the bottom, one for each
  // part; otherwise none, and they are to be read from the picture.
  std::span<const Bitmap> PartPictures() const { return _partPictures; }
  // How many times the flat things of the last picture cover it, on average. Takes a while to work out.
  double Overdraw() const;

 private:
  void PaintFlatThings(const View& view, std::span<engine::Canvas* const> screenCanvases);

  Font _font;
  ModelLayer _models;
  FlatPass _flats;
  EffectPainter _effects;
  CoverLayer _cover;  // Of the end of the rear list that is as it was, and what is in front of it.
  DrawList _behind;   // As far as the rearmost screen canvas, with that canvas.
  DrawList _inFront;
  DrawList _drawnBehind;  // Of the picture that is kept.
  DrawList _drawnInFront;
  std::size_t _sharedBefore = 0;      // The vertices that the last picture's rear list shared with the one before.
  std::size_t _frontStartBefore = 0;  // And that its front list shared at its start.
  std::size_t _canvasStart = 0;       // Where the rearmost screen canvas begins in the rear list.
  std::size_t _drawnCanvasStart = 0;
  std::vector<FlatVertex> _coverList;  // The rearmost canvas without a change in its middle.
  bool _isWhole = false;               // The target holds the picture of the drawn lists.
  std::optional<RenderTarget> _target;
  std::optional<PatchCache> _patches;
  FrameFigures _figures;
  std::vector<Rect> _parts;
  std::array<std::vector<FlatVertex>, 2> _taken;  // Of what lies between the kept pictures, what is drawn again.
  SquarePainter _squares;
  std::vector<Bitmap> _partPictures;
  FillingThreads _filling;
};

}  // namespace platform
