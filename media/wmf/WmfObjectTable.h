#pragma once
// The metafile's object table: Create... records put an object into the
// lowest free slot, SelectObject and DeleteObject name slots by index.
// Parsing runs the table, so the draw commands carry the objects themselves.

#include "media/gdi/HandleTable.h"
#include "media/wmf/WmfCommand.h"

#include <cstddef>
#include <variant>

namespace wmf {

// Palettes, regions and bitmap brushes the player does not use still take a
// slot: later indices count them.
struct UnusedObject {};

using TableObject = std::variant<UnusedObject, PenObject, BrushValue, SharedFont>;

// The table grows as objects are made, up to the 65535 slots an index can
// name, so files that understate the header's NumberOfObjects still work.
inline constexpr std::size_t kMaxObjectSlots = 0xFFFF;

using ObjectTable = gdi::HandleTable<TableObject>;

}  // namespace wmf

// Made once, in WmfObjectTable.cpp: GCC 12 inlining the variant moves
// elsewhere warns of uninitialised members that are not.
extern template class gdi::HandleTable<wmf::TableObject>;
