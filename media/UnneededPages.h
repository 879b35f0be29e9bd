#pragma once
// Bytes of the program's own file (its built-in items) that it has read and
// will not need again for a while: the kernel may take their pages out of the
// process's memory. They stay the same bytes; read again, they come back from
// the executable in the page cache. Only whole pages lying inside `bytes` are
// let go, and only bytes that are never written may be passed.

#include <cstddef>
#include <span>

void letPagesGo(std::span<const std::byte> bytes);
