#pragma once
// Large buffers that a fill writes through once (the lines of a list of a
// million records): backed by 2 MB pages where the system allows it, so that
// the first writes take one page fault per 2 MB instead of one per 4 KB.
#include <cstddef>

namespace qv {

// Asks for large pages over the whole 4 KB pages inside [data, data + bytes);
// a hint only: nothing changes where it is refused or the block is small.
void AdviseLargePages(const void* data, size_t bytes);

}  // namespace qv
