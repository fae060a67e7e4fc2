// Find-next over result lines. In the order added a row's line follows the
// row before, and the text is searched straight on from the selected row.
// A sorted list's lines lie where the fill wrote them: the rows after the
// selected one are tested one by one, each line read where it lies, which
// costs a few times what a line costs in a search of the whole text; past
// the nearer rows the whole text is searched once, and the rows that hold
// the key are kept for the next clicks with it.
#include "common/search/ResultLines.h"

#include <algorithm>
#include <atomic>
#include <bit>

#include "common/platform/HelperThreads.h"
#include "common/search/KeyFinder.h"
#include "common/search/Search.h"
#include "common/text/Win1252.h"

namespace qv {

namespace {

// The rows tested one by one before the whole text is searched: a small
// share of a long list, and not less than a few screenfuls.
constexpr size_t kNearRows = 1024;
constexpr size_t kNearShare = 64;
// The whole text is searched in pieces of about this much, taken in turn by
// the threads, so that a thread the machine holds up leaves its share to the
// others; a text up to kSearchedHere long by the caller alone, sooner than
// threads would start on a busy machine.
constexpr quint64 kPieceBytes = 1 << 20;
constexpr qint64 kSearchedHere = 4 << 20;

// Calls hit(line) for each line in [lineFrom, lineTo) of a block that holds
// the key, in order, until it returns true; the text is searched in one go.
template <typename Hit>
void EachLineHolding(const char* text, const std::vector<quint64>& starts, size_t lineFrom, size_t lineTo,
                     const KeyFinder& key, Hit hit) {
    size_t line = lineFrom;
    quint64 pos = starts[lineFrom];
    const quint64 end = starts[lineTo];
    while (const char* found = key.find(text + pos, size_t(end - pos))) {
        const auto at = quint64(found - text);
        while (starts[line + 1] <= at) ++line;
        pos = starts[line + 1];  // one hit a line is enough
        if (at + key.size() > pos) continue;  // it ran into the next line
        if (hit(line)) return;
    }
}

// The first set bit in [from, to), or -1.
int FirstBit(const std::vector<quint64>& bits, size_t from, size_t to) {
    if (from >= to) return -1;
    size_t w = from / 64;
    quint64 word = bits[w] & (~quint64(0) << (from % 64));
    while (word == 0) {
        if (++w * 64 >= to) return -1;
        word = bits[w];
    }
    const size_t at = w * 64 + size_t(std::countr_zero(word));
    return at < to ? int(at) : -1;
}

char FoldUpper(char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; }

}  // namespace

int ResultLines::firstHitInOrderAdded(const KeyFinder& key, size_t from, size_t to) const {
    // The rows of each block are its lines: only those in [from, to) are
    // searched, and the first hit is the answer.
    for (size_t bi = 0; bi < blocks_.size(); ++bi) {
        const Block& b = blocks_[bi];
        const size_t first = firstLines_[bi];
        const size_t lineFrom = std::clamp(from, first, first + b.size()) - first;
        const size_t lineTo = std::clamp(to, first, first + b.size()) - first;
        if (lineFrom >= lineTo) continue;
        int row = -1;
        EachLineHolding(b.folded.constData(), b.starts, lineFrom, lineTo, key, [&](size_t line) {
            row = int(first + line);
            return true;
        });
        if (row >= 0) return row;
    }
    return -1;
}

int ResultLines::walkRows(const KeyFinder& key, size_t from, size_t to) const {
    // A stretch of rows at a time, the places of the stretch after next and
    // the text of the next one are asked for before this one is tested, so
    // that their reads from memory overlap instead of coming one by one.
    constexpr size_t kStretch = 16;
    const auto text = [this](size_t row) {
        const Place at = placeOfRow(row);
        const quint64 begin = at.block->starts[at.line];
        return std::pair{at.block->folded.constData() + begin, size_t(at.block->starts[at.line + 1] - begin)};
    };
    for (size_t r = from; r < to; r += kStretch) {
        for (size_t i = r + 2 * kStretch; i < std::min(to, r + 3 * kStretch); ++i) {
            const Place at = placeOfRow(i);
            __builtin_prefetch(&at.block->starts[at.line]);
        }
        for (size_t i = r + kStretch; i < std::min(to, r + 2 * kStretch); ++i) {
            const auto [begin, length] = text(i);
            for (size_t o = 0; o < length; o += 64) __builtin_prefetch(begin + o);
            if (length > 0) __builtin_prefetch(begin + length - 1);
        }
        for (size_t i = r; i < std::min(to, r + kStretch); ++i) {
            const auto [begin, length] = text(i);
            if (key.in(begin, length)) return int(i);
        }
    }
    return -1;
}

std::vector<quint64> ResultLines::hitRows(const KeyFinder& key) const {
    struct Piece {
        size_t block, lineFrom, lineTo;
    };
    std::vector<Piece> pieces;
    for (size_t bi = 0; bi < blocks_.size(); ++bi) {
        const std::vector<quint64>& starts = blocks_[bi].starts;
        for (size_t line = 0; line + 1 < starts.size();) {
            const auto cut =
                std::lower_bound(starts.begin() + qsizetype(line) + 1, starts.end() - 1, starts[line] + kPieceBytes);
            const auto next = size_t(cut - starts.begin());
            pieces.push_back({bi, line, next});
            line = next;
        }
    }
    std::vector<quint64> rows((size() + 63) / 64, 0);
    std::atomic<size_t> next = 0;
    const auto search = [&](int) {
        for (size_t p = next++; p < pieces.size(); p = next++) {
            const Piece& piece = pieces[p];
            const Block& b = blocks_[piece.block];
            const size_t first = firstLines_[piece.block];
            EachLineHolding(b.folded.constData(), b.starts, piece.lineFrom, piece.lineTo, key, [&](size_t line) {
                const size_t row = rowOf_[first + line];
                // Threads side by side may mark the same word.
                std::atomic_ref<quint64>(rows[row / 64]).fetch_or(quint64(1) << (row % 64), std::memory_order_relaxed);
                return false;
            });
        }
    };
    HelperThreads::runParts(textLength() > kSearchedHere ? HelperThreads::most() : 1, search);
    return rows;
}

int ResultLines::firstHit(const KeyFinder& key, size_t from, size_t to) const {
    if (order_.empty()) return firstHitInOrderAdded(key, from, to);
    const std::lock_guard<std::mutex> lock(keyHits_.mutex);
    if (keyHits_.key == key.key()) return FirstBit(keyHits_.rows, from, to);
    const size_t near = std::min(to, from + std::max(kNearRows, size() / kNearShare));
    const int hit = walkRows(key, from, near);
    if (hit >= 0 || near == to) return hit;
    keyHits_.key.clear();  // nothing kept should the search fail
    keyHits_.rows = hitRows(key);
    keyHits_.key = key.key();
    return FirstBit(keyHits_.rows, near, to);
}

int ResultLines::findNext(int selected, const QString& typedKey, QString& lastKey) const {
    return FindNextWalk(int(size()), selected, typedKey, lastKey, [this](const QString& key, int from, int to) {
        if (!IsWin1252(key)) return -1;  // no line holds such a character
        QByteArray folded = EncodeWin1252(key);
        for (char& c : folded) c = FoldUpper(c);
        return firstHit(KeyFinder(std::move(folded)), size_t(from), size_t(to));
    });
}

}  // namespace qv
