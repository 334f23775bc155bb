// Paints what lies on planes: screen canvases, world canvases and floating numbers.
#pragma once

#include "engine/graphics/FloatingNumber.h"
#include "engine/ui/Canvas.h"
#include "platform/render/DrawList.h"
#include "platform/render/PatchCache.h"
#include "platform/render/View.h"

namespace platform {

void PaintCanvas(const engine::Canvas& canvas, const View& view, PatchCache& patches, DrawList& list);
void PaintFloatingNumber(const engine::FloatingNumber& number, const View& view, PatchCache& patches, DrawList& list);

}  // namespace platform
