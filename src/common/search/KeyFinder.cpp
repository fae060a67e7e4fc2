/*
 * Finds the first place where a key's bytes begin in a run of text. It tests sixteen places at a
 * time where SSE2 is available and one at a time for the places that remain.
 */
#include "common/search/KeyFinder.h"

#include <bit>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qv {

KeyFinder::KeyFinder(QByteArray key) : key_(std::move(key)) {}

const char* KeyFinder::find(const char* text, size_t length) const {
    const size_t m = size();
    if (m == 0 || m > length) return nullptr;
    const char* key = key_.constData();
    if (m == 1) return static_cast<const char*>(std::memchr(text, key[0], length));
    const size_t starts = length - m + 1;  // the places the key can begin
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i first = _mm_set1_epi8(key[0]);
    const __m128i last = _mm_set1_epi8(key[m - 1]);
    // Lane j of a tests place i+j by its first byte and lane j of b by its last; the last load
    // ends before length.
    for (; i + 16 <= starts; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i + m - 1));
        auto both = unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, last))));
        for (; both != 0; both &= both - 1) {
            const char* at = text + i + unsigned(std::countr_zero(both));
            // Clearing the lowest bit tries the places left to right, so the first match returned
            // is the leftmost. With a two-byte key nothing is left to compare.
            if (std::memcmp(at + 1, key + 1, m - 2) == 0) return at;
        }
    }
#endif
    // Takes the places under a full sixteen, and every place when SSE2 is not built in.
    for (; i < starts; ++i) {
        const char* at = text + i;
        if (at[0] == key[0] && at[m - 1] == key[m - 1] && std::memcmp(at + 1, key + 1, m - 2) == 0) return at;
    }
    return nullptr;
}

}  // namespace qv
