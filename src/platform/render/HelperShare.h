// Which of the moving models' batches the helper's context draws. Its picture is cleared and laid into the frame over
// the rectangle around all that it drew, at the models' oversampled size: in a battle that pass is as costly to fill as
// the machine's panels. So the helper takes batches that lie close together, such as the creatures on the field, and
// leaves those that reach over the whole picture, such as the projectiles in flight, to the frame's own context.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/render/Prelude.h"

namespace platform {

// Shares of all the triangles that the helper may be given: enough to halve the setting up, and not so much that it
// becomes the slower of the two.
inline constexpr float LeastHelperShare = 0.4f;
inline constexpr float MostHelperShare = 0.6f;

// For each batch, whether the helper draws it. `areas` are the rectangles of the batches' models in the picture's
// pixels, if they are seen. From a first batch, the helper takes batches one at a time, each time the one that grows
// the rectangle around its batches least, the larger first where they grow it alike, until it has the least share;
// then, up to half of all the triangles, only those that do not grow it. None takes it over the most. Of the shares
// grown from each first batch, it keeps the one with the smallest rectangle among those that reach the least share,
// or else the largest.
std::vector<bool> HelperShare(std::span<const long> triangles, std::span<const std::optional<Rect>> areas, Vec2 pixels);

}  // namespace platform
