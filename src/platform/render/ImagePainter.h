// Paints an image: stretched or nine-sliced, filled, and with its material's effects.
#pragma once

#include "engine/ui/Graphic.h"
#include "platform/render/Brush.h"

namespace platform {

void PaintImage(const Brush& brush, const engine::Image& image);

}  // namespace platform
