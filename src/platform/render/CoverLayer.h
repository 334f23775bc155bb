// What lies under and over the part of the picture that keeps changing, kept as two pictures: the models with their
// depths, and what is drawn over the changes, with premultiplied colours. Laying the second over a picture is the same
// as drawing what made it there, to within the rounding of each colour, because every flat thing and every model in
// front is blended "over". So where only what lies between moves, as the embers and the torches do over the field and
// under the waiting board, neither the models nor the interface are drawn again in every frame.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/ChangeMask.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/SquarePainter.h"

namespace platform {

class CoverLayer {
 public:
  explicit CoverLayer(const std::filesystem::path& shaders);

  // Whether it holds the picture of these flat things, the rearmost and then the frontmost, over the models in front.
  bool Holds(std::span<const FlatVertex> rear, std::span<const FlatVertex> front) const;
  // Draws `under` on a picture of this size, and `over` on one with its depths and no colour, and keeps them as those
  // of `rear` and `front`. Each returns its draw calls, and so does this.
  int Keep(PixelSize size, std::span<const FlatVertex> rear, std::span<const FlatVertex> front,
           const std::function<int()>& under, const std::function<int()>& over);
  // Until the next Keep, it holds nothing: what it was drawn over may have changed.
  void Forget();
  // Each on the target in use, and returns its draw calls. The first replaces the target's colours within the
  // rectangles with those under, with no scissor set; its depths are already the models', since nothing else writes
  // them. The second lays the other picture over the target within the marked squares and the scissor, if one is set.
  int PaintUnder(std::span<const Rect> parts) const;
  int PaintOver(const ChangeMask& mask);
  // Copies of what it holds, read from the driver once after each Keep; none where the driver keeps its depths from
  // the program.
  const KeptPictures* Copies();

 private:
  GlProgram _program;
  GlVertexArray _layout;
  GlBuffer _corners;
  std::optional<ChangeMask> _shown;  // The squares in which the picture over is not empty.
  std::optional<RenderTarget> _under;
  std::optional<RenderTarget> _over;
  std::vector<FlatVertex> _rear;
  std::vector<FlatVertex> _front;
  bool _holds = false;
  KeptPictures _copies;
  bool _isCopied = false;
  bool _canCopy = true;
};

}  // namespace platform
