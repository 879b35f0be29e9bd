#pragma once
// The device context a metafile draws through while it is played: page
// mapping, world transform, selected objects, colours and modes, current
// position and clip region. SaveDC copies it whole; RestoreDC brings a copy
// back.

#include "media/emf/EmfCommands.h"
#include "media/gdi/GdiConstants.h"

#include <QPointF>
#include <QRegion>
#include <QSizeF>
#include <QTransform>

#include <cstdint>
#include <optional>

namespace emf {

// Window and viewport: logical units to reference-device pixels.
struct PageMapping {
  std::uint32_t mode = gdi::MM_TEXT;
  QPointF windowOrg;
  QPointF viewportOrg;
  QSizeF windowExt{1, 1};
  QSizeF viewportExt{1, 1};
};

// Switches the map mode; the fixed modes set both extents from the
// reference device's pixels per millimetre, the scalable modes keep the
// extents they find, MM_TEXT resets them to one to one.
void setMapMode(PageMapping& page, std::uint32_t mode, QPointF devicePixelsPerMm);
// Extents change only in the scalable modes; zero extents are refused.
void setWindowExt(PageMapping& page, QSizeF extent);
void setViewportExt(PageMapping& page, QSizeF extent);
// Page space to device pixels, with MM_ISOTROPIC's equal scales.
QTransform pageTransform(const PageMapping& page);

struct DeviceContext {
  PageMapping page;
  QTransform world;  // world to page space (SetWorldTransform)
  LogicalPen pen;
  LogicalBrush brush;
  LogicalFont font;
  QColor textColour{Qt::black};
  QColor backgroundColour{Qt::white};
  std::uint32_t bkMode = gdi::OPAQUE;
  std::uint32_t polyFillMode = gdi::ALTERNATE;
  std::uint32_t rop2 = gdi::R2_COPYPEN;
  std::uint32_t stretchBltMode = 1;
  std::uint32_t textAlign = 0;
  std::uint32_t arcDirection = gdi::AD_COUNTERCLOCKWISE;
  double miterLimit = 10;
  QPointF position;             // the current position, logical units
  std::optional<QRegion> clip;  // device pixels; none means not clipped

  // Logical units to reference-device pixels: world then page.
  QTransform logicalToDevice() const { return world * pageTransform(page); }
};

// The context every playback starts from: black pen, white brush, system
// font, black text on an opaque white background.
DeviceContext initialDeviceContext();

// The stock object that a handle with the high bit set names, if any.
std::optional<GdiObject> stockObject(std::uint32_t handle);

}  // namespace emf
