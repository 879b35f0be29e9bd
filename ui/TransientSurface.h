#pragma once
// An image for one paint only: its pixels are mapped from the system when it
// is made and given back to the system when the last copy of the image goes.
// A screen-sized image from the heap would stay in the process's memory after
// it is freed (the allocator keeps large freed blocks for the next request),
// so a surface needed only while painting would cost its megabytes for good.

#include <QImage>

// An RGB32 image of `pixels` at the pixel ratio `ratio`; its contents are
// undefined until painted.
QImage transientSurface(QSize pixels, qreal ratio);
