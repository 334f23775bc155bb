// Draws the squares of a quiet picture on this thread, as the driver would. On a waiting board only the embers and the
// torches' flames move, between two kept pictures, and a software driver wakes every one of its filling threads for
// even the smallest picture: that costs more than drawing those few thousand pixels here.
#pragma once

#include <span>
#include <vector>

#include "platform/render/Atlas.h"
#include "platform/render/Bitmap.h"
#include "platform/render/DrawList.h"

namespace platform {

// Copies of the two kept pictures with their rows from the bottom, as the driver keeps them.
struct KeptPictures {
  Bitmap under;
  std::vector<float> depths;  // Of the models, in front of the canvas too.
  Bitmap over;                // Premultiplied.
};

class SquarePainter {
 public:
  // Into each of `pictures`, of its part's size and with its rows from the bottom: what is under, the triangles over it
  // where they pass the depth test, blended "over" in their order as flat things are, and the picture over all. Gives
  // false, having drawn nothing, where the driver would draw a triangle otherwise: one cut by the near or far plane.
  // The parts are of whole pixels within the picture, and the atlas is not being written.
  bool Paint(std::span<const Rect> parts, std::span<const FlatVertex> triangles, const KeptPictures& kept,
             const Atlas& atlas, std::vector<Bitmap>& pictures);

 private:
  struct Texels {
    glm::ivec2 low;
    Bitmap texels;
  };

  // Of what is read, the one that holds the texels from `low` to `high`, read from the atlas where none does yet.
  std::size_t TexelsAround(const Atlas& atlas, glm::ivec2 low, glm::ivec2 high);

  std::vector<Texels> _read;
  int _atlasVersion = -1;
};

}  // namespace platform
