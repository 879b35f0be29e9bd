#pragma once
// The bit-block transfers: PatBlt (the brush, or black, white, or the
// destination inverted) and the bitmap transfers (a bitmap stretched onto a
// rectangle and combined with what is there by a raster operation).

#include "media/wmf/WmfCommand.h"
#include "media/wmf/WmfDeviceContext.h"
#include "media/wmf/WmfPaintTarget.h"

namespace wmf {

inline constexpr int kHalftoneStretchMode = 4;

void paintPatBlt(const PaintTarget& target, const DeviceContext& dc, const LogicalMapping& mapping, const PatBlt& blt);
void paintBitmap(const PaintTarget& target, const DeviceContext& dc, const LogicalMapping& mapping,
                 const BitmapBlt& blt);

}  // namespace wmf
