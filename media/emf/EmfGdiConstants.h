#pragma once
// The GDI values now live with the rest of the shared GDI pieces; the old
// qualified name stays for code that still spells emf::gdi.

#include "media/gdi/GdiConstants.h"

namespace emf {
namespace gdi = ::gdi;
}
