#include "media/wmf/WmfObjectTable.h"

template class gdi::HandleTable<wmf::TableObject>;
