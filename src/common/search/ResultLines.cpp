#include "common/search/ResultLines.h"

#include <QtEndian>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>

#include "common/files/LargeBlocks.h"
#include "common/platform/HelperThreads.h"
#include "common/text/Text.h"
#include "common/text/Win1252.h"

namespace qv {

namespace {

// Marks `count` (1..8) lower-case bits from bit `at` on; the bits are 0.
void putBits(std::vector<quint64>& words, quint64 at, unsigned count, quint64 v) {
    const size_t w = size_t(at >> 6);
    const unsigned off = unsigned(at & 63);
    words[w] |= v << off;
    if (off + count > 64) words[w + 1] |= v >> (64 - off);
}

// A line's folded bytes, compared as the list orders them: by memcmp, a line
// before the longer lines it begins.
bool lineLess(const char* a, quint64 aLength, const char* b, quint64 bLength) {
    const int c = std::memcmp(a, b, size_t(std::min(aLength, bLength)));
    return c < 0 || (c == 0 && aLength < bLength);
}

// Sorting by keys taken 64 bytes at a time: one level sorts by the bytes from
// `depth` on, then each run still equal there is sorted by the next 64 bytes.
// Each line is read once per level instead of once per comparison, which
// matters when many lines share a long beginning (the same name); the first
// level reads the lines in the order they lie, and 64 bytes take most lines
// past their common beginnings, so that few are looked up again out of order.
//
// A column where every line holds the same byte (within the shortest line)
// cannot tell two lines apart, so the keys leave it out: for lines laid out
// in columns with the same words between them ("Data: ", "  Ora: "), a key
// then holds 64 bytes of what differs. The order is the same: two lines
// first differ where the kept bytes first differ, or, equal there, the
// shorter comes first, as it has fewer kept bytes.
constexpr int kKeyWords = 8;
constexpr quint32 kKeyBytes = kKeyWords * 8;
struct SortItem {
    quint64 k[kKeyWords] = {};
    quint32 rest = 0;  // bytes left from depth, at most kKeyBytes + 1: more means "longer, look deeper"
    quint32 index = 0;
};

// The columns the keys keep: those below `shortest` where the lines differ,
// then every byte from `shortest` on.
struct KeptColumns {
    quint64 shortest = 0;
    std::vector<quint32> varying;
};

// Columns are judged below this at most, so that a list of very long lines
// costs no more than one read of them.
constexpr quint64 kMostJudgedColumns = 1024;

// One pass over lines [0, n): the shortest length of theirs and the
// reference's (at most kMostJudgedColumns), and the columns below it where a
// line differs from `reference`.
struct ColumnScan {
    quint64 shortest = kMostJudgedColumns;
    std::vector<uchar> differs;
};
ColumnScan ScanColumns(const QByteArray& folded, const std::vector<quint64>& starts, const char* reference,
                       quint64 referenceLength) {
    ColumnScan scan;
    const size_t n = starts.size() - 1;
    scan.shortest = std::min(scan.shortest, referenceLength);
    for (size_t i = 0; i < n; ++i) scan.shortest = std::min(scan.shortest, starts[i + 1] - starts[i]);
    // Eight columns at a time: the differences of each line from the
    // reference OR-ed together, word by word.
    const auto columns = size_t(scan.shortest);
    const size_t words = columns / 8;
    std::vector<quint64> differ(words, 0);
    std::vector<uchar> tail(columns % 8, 0);
    for (size_t i = 0; i < n; ++i) {
        const char* line = folded.constData() + starts[i];
        for (size_t w = 0; w < words; ++w) {
            quint64 a, b;
            std::memcpy(&a, line + 8 * w, 8);
            std::memcpy(&b, reference + 8 * w, 8);
            differ[w] |= a ^ b;
        }
        for (size_t c = 0; c < tail.size(); ++c) tail[c] |= uchar(line[8 * words + c] ^ reference[8 * words + c]);
    }
    scan.differs.assign(columns, 0);
    for (size_t c = 0; c < columns; ++c) {
        scan.differs[c] = c < 8 * words ? uchar(differ[c / 8] >> (8 * (c % 8))) : tail[c - 8 * words];
    }
    return scan;
}

// The kept columns of lines whose scans (against one reference) these are.
KeptColumns JoinColumnScans(const std::vector<ColumnScan>& scans) {
    KeptColumns columns;
    columns.shortest = kMostJudgedColumns;
    for (const ColumnScan& s : scans) columns.shortest = std::min(columns.shortest, s.shortest);
    for (quint64 c = 0; c < columns.shortest; ++c) {
        bool differs = false;
        for (const ColumnScan& s : scans) differs = differs || s.differs[size_t(c)];
        if (differs) columns.varying.push_back(quint32(c));
    }
    return columns;
}

class FoldedSorter {
public:
    // `columns` must hold for every line sorted.
    FoldedSorter(const QByteArray& folded, const std::vector<quint64>& starts, const KeptColumns& columns)
        : folded_(folded), starts_(starts), columns_(columns) {}

    // Leaves each item with its key at the first level (what a merge of
    // sorted parts compares).
    void sort(std::vector<SortItem>& items) { sortRange(items.begin(), items.end(), 0); }

private:
    using It = std::vector<SortItem>::iterator;

    // Kept bytes are counted by `depth`: first the varying columns, then
    // every byte from the shortest line's length on.
    quint64 column(quint64 depth) const {
        const size_t varying = columns_.varying.size();
        return depth < varying ? columns_.varying[size_t(depth)] : columns_.shortest + (depth - varying);
    }
    quint64 kept(size_t line) const {
        return starts_[line + 1] - starts_[line] - columns_.shortest + columns_.varying.size();
    }

    // The columns of the key at `depth`, as runs of columns that follow one
    // another: the few fields of a line laid out in columns.
    struct KeyColumns {
        struct Run {
            quint64 from;
            quint32 length;
        };
        Run runs[kKeyBytes];
        int count = 0;
    };
    KeyColumns keyColumns(quint64 depth) const {
        KeyColumns k;
        for (quint32 i = 0; i < kKeyBytes; ++i) {
            const quint64 at = column(depth + i);
            if (k.count > 0 && k.runs[k.count - 1].from + k.runs[k.count - 1].length == at) {
                ++k.runs[k.count - 1].length;
            } else {
                k.runs[k.count++] = {at, 1};
            }
        }
        return k;
    }

    void key(SortItem& item, quint64 depth, const KeyColumns& columns) const {
        const quint64 count = kept(item.index);
        const quint64 left = count > depth ? count - depth : 0;
        const auto n = size_t(std::min<quint64>(left, kKeyBytes));
        uchar buf[kKeyBytes] = {};
        const char* line = folded_.constData() + starts_[item.index];
        size_t filled = 0;
        for (int r = 0; r < columns.count && filled < n; ++r) {
            const size_t take = std::min<size_t>(columns.runs[r].length, n - filled);
            std::memcpy(buf + filled, line + columns.runs[r].from, take);
            filled += take;
        }
        for (int w = 0; w < kKeyWords; ++w) item.k[w] = qFromBigEndian<quint64>(buf + 8 * w);
        item.rest = quint32(std::min<quint64>(left, kKeyBytes + 1));
    }

    static bool same(const SortItem& a, const SortItem& b) {
        // Word by word: most neighbours differ in the first word already.
        if (a.rest != b.rest) return false;
        for (int w = 0; w < kKeyWords; ++w) {
            if (a.k[w] != b.k[w]) return false;
        }
        return true;
    }
    // Equal keys by the order added: lines equal to the end keep that order.
    static bool less(const SortItem& a, const SortItem& b) {
        for (int w = 0; w < kKeyWords; ++w) {
            if (a.k[w] != b.k[w]) return a.k[w] < b.k[w];
        }
        if (a.rest != b.rest) return a.rest < b.rest;
        return a.index < b.index;
    }

    // A few lines whose keys are equal and go on, sorted by their text from
    // `from` (the column after the key's last, which each of them goes past):
    // each line is read once, and their keys stay those of this level. A
    // level of keys would read each line twice more, the second time for
    // the first level's keys the merge compares.
    static constexpr std::ptrdiff_t kFewTied = 32;
    void sortByText(It first, It last, quint64 from) const {
        std::sort(first, last, [this, from](const SortItem& a, const SortItem& b) {
            const quint64 aLength = starts_[a.index + 1] - starts_[a.index] - from;
            const quint64 bLength = starts_[b.index + 1] - starts_[b.index] - from;
            const int c = std::memcmp(folded_.constData() + starts_[a.index] + from,
                                      folded_.constData() + starts_[b.index] + from, size_t(std::min(aLength, bLength)));
            if (c != 0) return c < 0;
            if (aLength != bLength) return aLength < bLength;
            return a.index < b.index;  // equal lines keep the order added
        });
    }

    void sortRange(It first, It last, quint64 depth) {
        const KeyColumns columns = keyColumns(depth);
        for (It i = first; i != last; ++i) key(*i, depth, columns);
        std::sort(first, last, less);
        for (It run = first; run != last;) {
            It next = run + 1;
            while (next != last && same(*run, *next)) ++next;
            if (next - run > 1 && run->rest == kKeyBytes + 1) {
                if (next - run <= kFewTied) {
                    sortByText(run, next, column(depth + kKeyBytes));
                } else {
                    sortRange(run, next, depth + kKeyBytes);
                    // The first level's keys back, for the merge.
                    if (depth == 0) {
                        for (It i = run; i != next; ++i) key(*i, depth, columns);
                    }
                }
            }
            run = next;
        }
    }

    const QByteArray& folded_;
    const std::vector<quint64>& starts_;
    const KeptColumns& columns_;
};

}  // namespace

namespace {
// Lines [0, n) sorted by the kept columns, each with its first-level key.
std::vector<SortItem> SortedItems(const QByteArray& folded, const std::vector<quint64>& starts,
                                  const KeptColumns& columns) {
    const size_t n = starts.size() - 1;
    std::vector<SortItem> items;
    items.reserve(n);
    AdviseLargePages(items.data(), n * sizeof(SortItem));
    items.resize(n);
    for (size_t i = 0; i < n; ++i) items[i].index = quint32(i);
    FoldedSorter(folded, starts, columns).sort(items);
    return items;
}
}  // namespace

std::vector<quint32> FoldedOrder(const QByteArray& folded, const std::vector<quint64>& starts) {
    const size_t n = starts.size() - 1;
    if (n == 0) return {};
    const KeptColumns columns = JoinColumnScans({ScanColumns(folded, starts, folded.constData(), starts[1])});
    const std::vector<SortItem> items = SortedItems(folded, starts, columns);
    std::vector<quint32> order(n);
    for (size_t i = 0; i < n; ++i) order[i] = items[i].index;
    return order;
}

void ResultLinesBuilder::add(QStringView line, qint64 recordNumber) {
    QByteArray bytes(line.size(), Qt::Uninitialized);
    qsizetype n = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char16_t u = line[i].unicode();
        int b;
        if (u < 0x80) {
            b = u;
        } else if (QChar::isHighSurrogate(u) && i + 1 < line.size() && QChar::isLowSurrogate(line[i + 1].unicode())) {
            b = '?';  // one for the whole character
            ++i;
        } else {
            b = Win1252Byte(u);
            if (b < 0) b = '?';
        }
        bytes[n++] = char(b);
    }
    bytes.truncate(n);
    addBytes(bytes, recordNumber);
}

void ResultLinesBuilder::addBytes(QByteArrayView line, qint64 recordNumber) {
    char* out = room(line.size());
    std::memcpy(out, line.data(), size_t(line.size()));
    addWritten(out + line.size(), recordNumber);
}

char* ResultLinesBuilder::room(qsizetype most) {
    if (parts_.empty()) parts_.emplace_back();
    QByteArray& folded = parts_.back().folded;
    const qsizetype start = folded.size();
    const qsizetype end = start + most;
    if (end > folded.capacity()) folded.reserve(end + end / 2);
    folded.resize(end);
    return folded.data() + start;
}

void ResultLinesBuilder::reserve(size_t lines, qsizetype bytes) {
    if (parts_.empty()) parts_.emplace_back();
    ResultLines::Block& l = parts_.back();
    l.folded.reserve(bytes);
    l.lowerBits.reserve(size_t(bytes / 64 + 2));
    l.starts.reserve(lines + 1);
    l.records.reserve(lines);
    l.adviseLargePages();
}

void ResultLinesBuilder::addWritten(const char* lineEnd, qint64 recordNumber) {
    ResultLines::Block& l = parts_.back();
    const quint64 start = l.starts.back();
    const auto end = quint64(lineEnd - l.folded.constData());
    l.folded.truncate(qsizetype(end));
    if (l.lowerBits.size() * 64 <= end + 64) l.lowerBits.resize(size_t(end / 64 + 2) * 3 / 2, 0);
    // Folded where it was written.
    char* out = l.folded.data() + start;
    const char* in = out;
    const auto n = size_t(end - start);
    size_t i = 0;
    // Eight bytes at a time: the bytes a-z (high bit clear, 61..7A) are found
    // with carry-free additions, folded by taking 20 off, and marked.
    constexpr quint64 kOnes = 0x0101010101010101ULL;
    for (; i + 8 <= n; i += 8) {
        quint64 w;
        std::memcpy(&w, in + i, 8);
        const quint64 low7 = w & (0x7F * kOnes);
        const quint64 lower = (low7 + (0x1F * kOnes)) & ~(low7 + (0x05 * kOnes)) & ~w & (0x80 * kOnes);
        w -= lower >> 2;
        std::memcpy(out + i, &w, 8);
        if (lower) putBits(l.lowerBits, start + i, 8, ((lower >> 7) * 0x0102040810204080ULL) >> 56);
    }
    for (; i < n; ++i) {
        char c = in[i];
        if (c >= 'a' && c <= 'z') {
            c = char(c - 32);
            l.lowerBits[size_t((start + i) >> 6)] |= quint64(1) << ((start + i) & 63);
        }
        out[i] = c;
    }
    l.starts.push_back(end);
    l.records.push_back(quint32(recordNumber));
}

size_t ResultLinesBuilder::size() const {
    size_t n = 0;
    for (const ResultLines::Block& p : parts_) n += p.size();
    return n;
}

void ResultLinesBuilder::append(ResultLinesBuilder&& other) {
    for (ResultLines::Block& p : other.parts_) {
        if (p.size() > 0) parts_.push_back(std::move(p));
    }
    other.parts_.clear();
}

ResultLines ResultLinesBuilder::asAdded() && {
    ResultLines out;
    for (ResultLines::Block& p : parts_) {
        if (p.size() == 0) continue;
        p.squeeze();
        out.firstLines_.push_back(out.firstLines_.back() + p.size());
        out.blocks_.push_back(std::move(p));
    }
    parts_.clear();
    return out;
}

namespace {

// The order of lines held in blocks, numbered over the blocks in turn: each
// block sorted on a thread of its own, then the blocks' orders merged, cut
// into stretches that are merged side by side. Only the order is made: the
// text stays in its block.
class BlockOrder {
public:
    BlockOrder(const std::vector<QByteArray*>& folded, const std::vector<const std::vector<quint64>*>& starts,
               const std::vector<size_t>& firstLines)
        : folded_(folded), starts_(starts), firstLines_(firstLines) {}

    // order[row] = the line at that row, and rowOf[line] = its row.
    void sort(std::vector<quint32>& order, std::vector<quint32>& rowOf) {
        const size_t blocks = folded_.size();
        // The columns every line shares found over all blocks, so that the
        // blocks' keys compare in the merge.
        const char* reference = folded_[0]->constData();
        const quint64 referenceLength = (*starts_[0])[1];
        std::vector<ColumnScan> scans(blocks);
        eachBlock([&](size_t b) { scans[b] = ScanColumns(*folded_[b], *starts_[b], reference, referenceLength); });
        const KeptColumns columns = JoinColumnScans(scans);
        scans.clear();
        items_.resize(blocks);
        eachBlock([&](size_t b) { items_[b] = SortedItems(*folded_[b], *starts_[b], columns); });
        // Lines whose first-level keys are equal and go on are the same up
        // to the column after the key's last.
        const size_t varying = columns.varying.size();
        sameBelow_ = kKeyBytes < varying ? columns.varying[kKeyBytes] : columns.shortest + (kKeyBytes - varying);

        const size_t count = firstLines_.back();
        order.resize(count);
        rowOf.resize(count);
        const std::vector<std::vector<size_t>> cuts = stretchCuts();
        HelperThreads::runParts(int(cuts.size() - 1), [&](int s) {
            std::vector<size_t> heads = cuts[size_t(s)];
            const std::vector<size_t>& ends = cuts[size_t(s) + 1];
            size_t row = 0;
            for (size_t head : heads) row += head;
            for (;;) {
                // The smallest head line, the earlier block on a tie (blocks
                // are in the order added), so equal lines keep that order.
                size_t best = blocks;
                for (size_t b = 0; b < blocks; ++b) {
                    if (heads[b] == ends[b]) continue;
                    if (best != blocks && !before(b, heads[b], best, heads[best])) continue;
                    best = b;
                }
                if (best == blocks) break;
                const auto line = quint32(firstLines_[best] + items_[best][heads[best]++].index);
                order[row] = line;
                rowOf[line] = quint32(row);
                ++row;
            }
        });
    }

private:
    void eachBlock(const std::function<void(size_t)>& job) const {
        HelperThreads::runParts(int(folded_.size()), [&job](int b) { job(size_t(b)); });
    }

    // Whether line i of block a (in its order) comes before line j of block
    // b: by their keys, and by their whole text only when the keys are equal
    // and go on.
    bool before(size_t a, size_t i, size_t b, size_t j) const {
        const SortItem& x = items_[a][i];
        const SortItem& y = items_[b][j];
        for (int w = 0; w < kKeyWords; ++w) {
            if (x.k[w] != y.k[w]) return x.k[w] < y.k[w];
        }
        if (x.rest != y.rest) return x.rest < y.rest;
        if (x.rest <= kKeyBytes) return false;  // the same line
        const auto text = [this](size_t block, quint32 line) {
            const std::vector<quint64>& starts = *starts_[block];
            return std::pair{folded_[block]->constData() + starts[line] + sameBelow_,
                             starts[line + 1] - starts[line] - sameBelow_};
        };
        const auto [xText, xLength] = text(a, x.index);
        const auto [yText, yLength] = text(b, y.index);
        return lineLess(xText, xLength, yText, yLength);
    }

    // Where each stretch begins in each block's order, then the ends: a
    // stretch ends before a line S of the largest block, and in each block
    // before the lines that come after S in the merged order (equal lines of
    // an earlier block come before S, of a later block after it).
    std::vector<std::vector<size_t>> stretchCuts() const {
        const size_t blocks = items_.size();
        const size_t stretches = blocks == 1 ? 1 : size_t(HelperThreads::most());
        const size_t largest = size_t(std::max_element(items_.begin(), items_.end(), [](const auto& a, const auto& b) {
                                          return a.size() < b.size();
                                      }) - items_.begin());
        std::vector<std::vector<size_t>> cuts(stretches + 1, std::vector<size_t>(blocks, 0));
        for (size_t b = 0; b < blocks; ++b) cuts[stretches][b] = items_[b].size();
        for (size_t s = 1; s < stretches; ++s) {
            const size_t at = items_[largest].size() * s / stretches;
            for (size_t b = 0; b < blocks; ++b) {
                if (b == largest) {
                    cuts[s][b] = at;
                    continue;
                }
                // The first line of block b that comes after S.
                size_t low = 0, high = items_[b].size();
                while (low < high) {
                    const size_t mid = (low + high) / 2;
                    const bool first = b < largest ? !before(largest, at, b, mid) : before(b, mid, largest, at);
                    if (first) {
                        low = mid + 1;
                    } else {
                        high = mid;
                    }
                }
                cuts[s][b] = low;
            }
        }
        return cuts;
    }

    const std::vector<QByteArray*>& folded_;
    const std::vector<const std::vector<quint64>*>& starts_;
    const std::vector<size_t>& firstLines_;
    std::vector<std::vector<SortItem>> items_;
    quint64 sameBelow_ = 0;
};

}  // namespace

ResultLines ResultLinesBuilder::sorted() && {
    ResultLines out = std::move(*this).asAdded();
    if (out.empty()) return out;
    std::vector<QByteArray*> folded;
    std::vector<const std::vector<quint64>*> starts;
    for (ResultLines::Block& b : out.blocks_) {
        folded.push_back(&b.folded);
        starts.push_back(&b.starts);
    }
    BlockOrder(folded, starts, out.firstLines_).sort(out.order_, out.rowOf_);
    return out;
}

void ResultLines::Block::adviseLargePages() const {
    AdviseLargePages(folded.constData(), size_t(folded.capacity()));
    AdviseLargePages(lowerBits.data(), lowerBits.capacity() * sizeof(quint64));
    AdviseLargePages(starts.data(), starts.capacity() * sizeof(quint64));
    AdviseLargePages(records.data(), records.capacity() * sizeof(quint32));
}

void ResultLines::Block::squeeze() {
    // The text's room is given back in place (a realloc), the small vectors
    // are copied only when much of their room is unused.
    folded.squeeze();
    lowerBits.resize(size_t(folded.size() / 64 + 1));
    const auto fit = [](auto& v) {
        if (v.capacity() - v.size() > v.size() / 16) v.shrink_to_fit();
    };
    fit(lowerBits);
    fit(starts);
    fit(records);
}

ResultLines::Place ResultLines::placeOfLine(size_t line) const {
    const auto b = size_t(std::upper_bound(firstLines_.begin(), firstLines_.end(), line) - firstLines_.begin()) - 1;
    return {&blocks_[b], line - firstLines_[b]};
}

qint64 ResultLines::recordNumber(size_t row) const {
    const Place at = placeOfRow(row);
    return at.block->records[at.line];
}

QString ResultLines::line(size_t row) const {
    const Place at = placeOfRow(row);
    const Block& b = *at.block;
    const quint64 begin = b.starts[at.line];
    const quint64 length = b.starts[at.line + 1] - begin;
    QByteArray bytes(b.folded.constData() + begin, qsizetype(length));
    for (quint64 i = 0; i < length; ++i) {
        const quint64 pos = begin + i;
        if (b.lowerBits[size_t(pos >> 6)] >> (pos & 63) & 1) bytes[qsizetype(i)] = char(bytes[qsizetype(i)] + 32);
    }
    return DecodeWin1252(bytes);
}

QStringList ResultLines::lines() const {
    QStringList out;
    out.reserve(qsizetype(size()));
    for (size_t i = 0; i < size(); ++i) out << line(i);
    return out;
}

size_t ResultLines::memoryBytes() const {
    size_t bytes = firstLines_.capacity() * sizeof(size_t) + (order_.capacity() + rowOf_.capacity()) * sizeof(quint32);
    {
        const std::lock_guard<std::mutex> lock(keyHits_.mutex);
        bytes += size_t(keyHits_.key.capacity()) + keyHits_.rows.capacity() * sizeof(quint64);
    }
    for (const Block& b : blocks_) {
        bytes += size_t(b.folded.capacity()) + b.lowerBits.capacity() * sizeof(quint64) +
                 b.starts.capacity() * sizeof(quint64) + b.records.capacity() * sizeof(quint32);
    }
    return bytes;
}

qint64 ResultLines::textLength() const {
    qint64 n = 0;
    for (const Block& b : blocks_) n += b.folded.size();
    return n;
}

}  // namespace qv
