/*
 * Hints that a large buffer be backed by huge pages. madvise's result is ignored.
 */
#include "common/files/LargeBlocks.h"

#include <sys/mman.h>

#include <cstdint>

namespace qv {

void AdviseLargePages(const void* data, size_t bytes) {
    constexpr uintptr_t kPage = 4096;
    constexpr size_t kWorthIt = size_t(4) << 20;  // below two large pages nothing is gained
    if (data == nullptr || bytes < kWorthIt) return;
    // Trims to whole 4 KB pages: data at 0x1010 with 8 MB gives begin 0x2000 and end 0x801000.
    const auto begin = (reinterpret_cast<uintptr_t>(data) + kPage - 1) & ~(kPage - 1);
    const auto end = (reinterpret_cast<uintptr_t>(data) + bytes) & ~(kPage - 1);
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

}  // namespace qv
