#include "common/ResultLines.h"

#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>

#include "common/HelperThreads.h"
#include "common/LargeBlocks.h"
#include "common/Search.h"
#include "common/Text.h"
#include "common/Win1252.h"

namespace qv {

namespace {

// Bit strings of the lower-case marks, 64 to a word.
quint64 takeBits(const std::vector<quint64>& words, quint64 at, unsigned count) {  // count 1..64
    const size_t w = size_t(at >> 6);
    const unsigned off = unsigned(at & 63);
    quint64 v = words[w] >> off;
    if (off + count > 64) v |= words[w + 1] << (64 - off);
    return count == 64 ? v : v & ((quint64(1) << count) - 1);
}

// Words that two threads copying side by side may both write into (the
// words at the two ends of one thread's stretch): OR-ed atomically.
struct SharedWords {
    size_t first = SIZE_MAX;
    size_t last = SIZE_MAX;
};

void orWord(std::vector<quint64>& words, size_t w, quint64 v, const SharedWords& shared) {
    if (w == shared.first || w == shared.last) {
        std::atomic_ref<quint64>(words[w]).fetch_or(v, std::memory_order_relaxed);
    } else {
        words[w] |= v;
    }
}

void putBits(std::vector<quint64>& words, quint64 at, unsigned count, quint64 v,
             const SharedWords& shared) {  // the target bits are 0
    const size_t w = size_t(at >> 6);
    const unsigned off = unsigned(at & 63);
    orWord(words, w, v << off, shared);
    if (off + count > 64) orWord(words, w + 1, v >> (64 - off), shared);
}

void copyBits(const std::vector<quint64>& from, quint64 at, std::vector<quint64>& to, quint64 dest, quint64 count,
              const SharedWords& shared = {}) {
    while (count > 0) {
        const unsigned n = unsigned(std::min<quint64>(count, 64));
        putBits(to, dest, n, takeBits(from, at, n), shared);
        at += n;
        dest += n;
        count -= n;
    }
}

// The words at the ends of the bits [from, to).
SharedWords endsOf(quint64 from, quint64 to) {
    return to > from ? SharedWords{size_t(from >> 6), size_t((to - 1) >> 6)} : SharedWords{};
}

// A line's folded bytes, compared as the list orders them: by memcmp, a line
// before the longer lines it begins.
bool lineLess(const char* a, quint64 aLength, const char* b, quint64 bLength) {
    const int c = std::memcmp(a, b, size_t(std::min(aLength, bLength)));
    return c < 0 || (c == 0 && aLength < bLength);
}

char foldUpper(char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; }

// Sorting by keys taken 48 bytes at a time: one level sorts by the bytes from
// `depth` on, then each run still equal there is sorted by the next 48 bytes.
// Each line is read once per level instead of once per comparison, which
// matters when many lines share a long beginning (the same name); the first
// level reads the lines in the order they lie, and 48 bytes take most lines
// past their common beginnings, so that few are looked up again out of order.
//
// A column where every line holds the same byte (within the shortest line)
// cannot tell two lines apart, so the keys leave it out: for lines laid out
// in columns with the same words between them ("Data: ", "  Ora: "), a key
// then holds 48 bytes of what differs. The order is the same: two lines
// first differ where the kept bytes first differ, or, equal there, the
// shorter comes first, as it has fewer kept bytes.
constexpr int kKeyWords = 6;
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

// A part's lines in list order with their first-level keys, where each
// would start in that order, and where each starts in the part and its
// record: looked up out of order while the parts are sorted, each on its own
// thread, so that the merge reads them in order.
struct ResultLinesBuilder::PartOrder {
    std::vector<SortItem> items;
    std::vector<quint64> starts;
    std::vector<quint64> textAt;
    std::vector<quint32> records;
};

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
    QByteArray& folded = parts_.back().folded_;
    const qsizetype start = folded.size();
    const qsizetype end = start + most;
    if (end > folded.capacity()) folded.reserve(end + end / 2);
    folded.resize(end);
    return folded.data() + start;
}

void ResultLinesBuilder::reserve(size_t lines, qsizetype bytes) {
    if (parts_.empty()) parts_.emplace_back();
    ResultLines& l = parts_.back();
    l.folded_.reserve(bytes);
    l.lowerBits_.reserve(size_t(bytes / 64 + 2));
    l.starts_.reserve(lines + 1);
    l.records_.reserve(lines);
    l.adviseLargePages();
}

void ResultLinesBuilder::addWritten(const char* lineEnd, qint64 recordNumber) {
    ResultLines& l = parts_.back();
    const quint64 start = l.starts_.back();
    const auto end = quint64(lineEnd - l.folded_.constData());
    l.folded_.truncate(qsizetype(end));
    if (l.lowerBits_.size() * 64 <= end + 64) l.lowerBits_.resize(size_t(end / 64 + 2) * 3 / 2, 0);
    // Folded where it was written.
    char* out = l.folded_.data() + start;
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
        if (lower) putBits(l.lowerBits_, start + i, 8, ((lower >> 7) * 0x0102040810204080ULL) >> 56, {});
    }
    for (; i < n; ++i) {
        char c = in[i];
        if (c >= 'a' && c <= 'z') {
            c = char(c - 32);
            l.lowerBits_[size_t((start + i) >> 6)] |= quint64(1) << ((start + i) & 63);
        }
        out[i] = c;
    }
    l.starts_.push_back(end);
    l.records_.push_back(quint32(recordNumber));
}

size_t ResultLinesBuilder::size() const {
    size_t n = 0;
    for (const ResultLines& p : parts_) n += p.size();
    return n;
}

void ResultLinesBuilder::append(ResultLinesBuilder&& other) {
    for (ResultLines& p : other.parts_) {
        if (!p.empty()) parts_.push_back(std::move(p));
    }
    other.parts_.clear();
}

ResultLines ResultLinesBuilder::sorted() && {
    std::erase_if(parts_, [](const ResultLines& part) { return part.empty(); });
    if (parts_.empty()) return {};
    // The columns every line shares found over all parts, so that the parts'
    // keys compare in the merge; then each part's order found on a thread of
    // its own. The merge copies every line once, straight from its part.
    const auto eachPart = [this](const std::function<void(size_t)>& job) {
        HelperThreads::runParts(int(parts_.size()), [&job](int i) { job(size_t(i)); });
    };
    const ResultLines& first = parts_.front();
    const char* reference = first.folded_.constData();
    const quint64 referenceLength = first.starts_[1];
    std::vector<ColumnScan> scans(parts_.size());
    eachPart([&](size_t i) { scans[i] = ScanColumns(parts_[i].folded_, parts_[i].starts_, reference, referenceLength); });
    const KeptColumns columns = JoinColumnScans(scans);
    scans.clear();
    std::vector<PartOrder> orders(parts_.size());
    eachPart([&](size_t i) {
        const ResultLines& part = parts_[i];
        PartOrder& o = orders[i];
        o.items = SortedItems(part.folded_, part.starts_, columns);
        o.starts.reserve(o.items.size() + 1);
        o.starts.push_back(0);
        o.textAt.reserve(o.items.size());
        o.records.reserve(o.items.size());
        for (const SortItem& item : o.items) {
            const quint64 at = part.starts_[item.index];
            o.starts.push_back(o.starts.back() + part.starts_[item.index + 1] - at);
            o.textAt.push_back(at);
            o.records.push_back(part.records_[item.index]);
        }
    });
    if (parts_.size() == 1) {
        std::vector<quint32> order;
        order.reserve(orders.front().items.size());
        for (const SortItem& item : orders.front().items) order.push_back(item.index);
        ResultLines only = parts_.front().permuted(order);
        parts_.clear();
        return only;
    }
    // Lines whose first-level keys are equal and go on are the same up to the
    // column after the key's last.
    const size_t varying = columns.varying.size();
    const quint64 sameBelow =
        kKeyBytes < varying ? columns.varying[kKeyBytes] : columns.shortest + (kKeyBytes - varying);
    return std::move(*this).merged(orders, sameBelow);
}

ResultLines ResultLinesBuilder::merged(const std::vector<PartOrder>& orders, quint64 sameBelow) && {
    size_t count = 0;
    ResultLines out = roomForParts(count);
    out.starts_.resize(count + 1);
    out.records_.resize(count);
    const size_t nParts = parts_.size();

    // The merged list cut into stretches, each merged on a thread of its
    // own: a stretch ends before a line S of the largest part, and in each
    // part before the lines that come after S in the merged order (equal
    // lines of an earlier part come before S, of a later part after it).
    const size_t largest = size_t(std::max_element(parts_.begin(), parts_.end(), [](const auto& a, const auto& b) {
                                      return a.size() < b.size();
                                  }) - parts_.begin());
    // Line i of part p in its order: where its text starts in the part, and its length.
    const auto lineOf = [this, &orders](size_t p, size_t i) {
        const ResultLines& part = parts_[p];
        return std::pair{part.folded_.constData() + orders[p].textAt[i],
                         orders[p].starts[i + 1] - orders[p].starts[i]};
    };
    // Whether line i of part p comes before line j of part q: by their keys,
    // and by their whole text only when the keys are equal and go on.
    const auto before = [&](size_t p, size_t i, size_t q, size_t j) {
        const SortItem& a = orders[p].items[i];
        const SortItem& b = orders[q].items[j];
        for (int w = 0; w < kKeyWords; ++w) {
            if (a.k[w] != b.k[w]) return a.k[w] < b.k[w];
        }
        if (a.rest != b.rest) return a.rest < b.rest;
        if (a.rest <= kKeyBytes) return false;  // the same line
        const auto [aText, aLength] = lineOf(p, i);
        const auto [bText, bLength] = lineOf(q, j);
        return lineLess(aText + sameBelow, aLength - sameBelow, bText + sameBelow, bLength - sameBelow);
    };

    const size_t stretches = size_t(HelperThreads::most());
    std::vector<std::vector<size_t>> cuts(stretches + 1, std::vector<size_t>(nParts, 0));
    for (size_t p = 0; p < nParts; ++p) cuts[stretches][p] = parts_[p].size();
    for (size_t s = 1; s < stretches; ++s) {
        const size_t at = parts_[largest].size() * s / stretches;
        for (size_t p = 0; p < nParts; ++p) {
            if (p == largest) {
                cuts[s][p] = at;
                continue;
            }
            // The first line of part p that comes after S.
            size_t low = 0, high = parts_[p].size();
            while (low < high) {
                const size_t mid = (low + high) / 2;
                const bool first = p < largest ? !before(largest, at, p, mid) : before(p, mid, largest, at);
                if (first) {
                    low = mid + 1;
                } else {
                    high = mid;
                }
            }
            cuts[s][p] = low;
        }
    }

    // A part's lines lie in file order, so its lines in list order are read
    // out of order: a line's text is asked for a few lines ahead, so that it
    // is at hand when reached rather than waited for.
    const auto prefetchAhead = [&](size_t p, size_t head) {
        const ResultLines& part = parts_[p];
        const PartOrder& o = orders[p];
        constexpr size_t kTextAhead = 8;
        if (head + kTextAhead < o.items.size()) {
            const quint64 at = o.textAt[head + kTextAhead];
            const char* text = part.folded_.constData() + at;
            for (quint64 b = 0; b < o.starts[head + kTextAhead + 1] - o.starts[head + kTextAhead]; b += 64) {
                __builtin_prefetch(text + b);
            }
            __builtin_prefetch(&part.lowerBits_[size_t(at >> 6)]);
        }
    };
    const auto mergeStretch = [&](size_t s) {
        std::vector<size_t> heads = cuts[s];
        const std::vector<size_t>& ends = cuts[s + 1];
        size_t row = 0;
        quint64 pos = 0;
        for (size_t p = 0; p < nParts; ++p) {
            row += heads[p];
            pos += orders[p].starts[heads[p]];
        }
        quint64 end = 0;
        for (size_t p = 0; p < nParts; ++p) end += orders[p].starts[ends[p]];
        const SharedWords shared = endsOf(pos, end);
        for (;;) {
            // The smallest head line, the earlier part on a tie (parts are in
            // file order), so equal lines keep the order added.
            size_t best = nParts;
            for (size_t p = 0; p < nParts; ++p) {
                if (heads[p] == ends[p]) continue;
                if (best != nParts && !before(p, heads[p], best, heads[best])) continue;
                best = p;
            }
            if (best == nParts) break;
            const auto [bestText, bestLength] = lineOf(best, heads[best]);
            const size_t head = heads[best]++;
            prefetchAhead(best, heads[best]);
            std::memcpy(out.folded_.data() + pos, bestText, size_t(bestLength));
            copyBits(parts_[best].lowerBits_, orders[best].textAt[head], out.lowerBits_, pos, bestLength, shared);
            pos += bestLength;
            out.starts_[row + 1] = pos;
            out.records_[row] = orders[best].records[head];
            ++row;
        }
    };
    HelperThreads::runParts(int(stretches), [&mergeStretch](int s) { mergeStretch(size_t(s)); });
    parts_.clear();
    return out;
}

ResultLines ResultLines::permuted(const std::vector<quint32>& order) const {
    ResultLines out;
    out.folded_.reserve(folded_.size());  // exactly: resize alone would round the block up
    out.folded_.resize(folded_.size());
    out.lowerBits_.assign(size_t(folded_.size() / 64 + 1), 0);
    out.starts_.reserve(order.size() + 1);
    out.records_.reserve(order.size());
    quint64 pos = 0;
    for (quint32 i : order) {
        const quint64 begin = starts_[i];
        const quint64 length = starts_[i + 1] - begin;
        std::memcpy(out.folded_.data() + pos, folded_.constData() + begin, size_t(length));
        copyBits(lowerBits_, begin, out.lowerBits_, pos, length);
        pos += length;
        out.starts_.push_back(pos);
        out.records_.push_back(records_[i]);
    }
    return out;
}

ResultLines ResultLinesBuilder::roomForParts(size_t& count) const {
    ResultLines out;
    qsizetype bytes = 0;
    count = 0;
    for (const ResultLines& p : parts_) {
        bytes += p.folded_.size();
        count += p.size();
    }
    out.folded_.reserve(bytes);  // exactly: resize alone would round the block up
    out.lowerBits_.reserve(size_t(bytes / 64 + 1));
    out.starts_.reserve(count + 1);
    out.records_.reserve(count);
    out.adviseLargePages();
    out.folded_.resize(bytes);
    out.lowerBits_.assign(size_t(bytes / 64 + 1), 0);
    return out;
}

ResultLines ResultLinesBuilder::asAdded() && {
    // The parts one after another, as they were read, each copied into its
    // place on a thread of its own.
    size_t count = 0;
    ResultLines out = roomForParts(count);
    out.starts_.resize(count + 1);
    out.records_.resize(count);
    std::vector<quint64> textAt{0};
    std::vector<size_t> lineAt{0};
    for (const ResultLines& p : parts_) {
        textAt.push_back(textAt.back() + quint64(p.folded_.size()));
        lineAt.push_back(lineAt.back() + p.size());
    }
    const auto copyPart = [&](size_t i) {
        const ResultLines& p = parts_[i];
        const quint64 pos = textAt[i];
        std::memcpy(out.folded_.data() + pos, p.folded_.constData(), size_t(p.folded_.size()));
        copyBits(p.lowerBits_, 0, out.lowerBits_, pos, textAt[i + 1] - pos, endsOf(pos, textAt[i + 1]));
        for (size_t l = 0; l < p.size(); ++l) {
            out.starts_[lineAt[i] + l + 1] = pos + p.starts_[l + 1];
            out.records_[lineAt[i] + l] = p.records_[l];
        }
    };
    HelperThreads::runParts(int(parts_.size()), [&copyPart](int i) { copyPart(size_t(i)); });
    parts_.clear();
    return out;
}

QString ResultLines::line(size_t row) const {
    const quint64 begin = starts_[row];
    const quint64 length = starts_[row + 1] - begin;
    QByteArray bytes(folded_.constData() + begin, qsizetype(length));
    for (quint64 i = 0; i < length; ++i) {
        const quint64 at = begin + i;
        if (lowerBits_[size_t(at >> 6)] >> (at & 63) & 1) bytes[qsizetype(i)] = char(bytes[qsizetype(i)] + 32);
    }
    return DecodeWin1252(bytes);
}

QStringList ResultLines::lines() const {
    QStringList out;
    out.reserve(qsizetype(size()));
    for (size_t i = 0; i < size(); ++i) out << line(i);
    return out;
}

int ResultLines::firstHit(const QByteArray& key, size_t from, size_t to) const {
    const char* base = folded_.constData();
    quint64 pos = starts_[from];
    const quint64 end = starts_[to];
    const auto width = quint64(key.size());
    while (pos + width <= end) {
        const void* found = memmem(base + pos, size_t(end - pos), key.constData(), size_t(width));
        if (!found) return -1;
        const auto at = quint64(static_cast<const char*>(found) - base);
        const auto row = size_t(std::upper_bound(starts_.begin(), starts_.end(), at) - starts_.begin()) - 1;
        if (at + width <= starts_[row + 1]) return int(row);
        pos = starts_[row + 1];  // it ran into the next line: go on from there
    }
    return -1;
}

int ResultLines::findNext(int selected, const QString& typedKey, QString& lastKey) const {
    return FindNextWalk(int(size()), selected, typedKey, lastKey, [this](const QString& key, int from, int to) {
        if (!IsWin1252(key)) return -1;  // no line holds such a character
        QByteArray folded = EncodeWin1252(key);
        for (char& c : folded) c = foldUpper(c);
        return firstHit(folded, size_t(from), size_t(to));
    });
}

void ResultLines::adviseLargePages() const {
    AdviseLargePages(folded_.constData(), size_t(folded_.capacity()));
    AdviseLargePages(lowerBits_.data(), lowerBits_.capacity() * sizeof(quint64));
    AdviseLargePages(starts_.data(), starts_.capacity() * sizeof(quint64));
    AdviseLargePages(records_.data(), records_.capacity() * sizeof(quint32));
}

size_t ResultLines::memoryBytes() const {
    return size_t(folded_.capacity()) + lowerBits_.capacity() * sizeof(quint64) +
           starts_.capacity() * sizeof(quint64) + records_.capacity() * sizeof(quint32);
}

}  // namespace qv
