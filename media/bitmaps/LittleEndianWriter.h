#pragma once
// The old name of the shared little-endian writer, for code that still
// spells it.

#include "media/gdi/ByteWriter.h"

using LittleEndianWriter = gdi::ByteWriter;
