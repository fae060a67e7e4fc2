#include "common/ResultLines.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <functional>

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

void putBits(std::vector<quint64>& words, quint64 at, unsigned count, quint64 v) {  // the target bits are 0
    const size_t w = size_t(at >> 6);
    const unsigned off = unsigned(at & 63);
    words[w] |= v << off;
    if (off + count > 64) words[w + 1] |= v >> (64 - off);
}

void copyBits(const std::vector<quint64>& from, quint64 at, std::vector<quint64>& to, quint64 dest, quint64 count) {
    while (count > 0) {
        const unsigned n = unsigned(std::min<quint64>(count, 64));
        putBits(to, dest, n, takeBits(from, at, n));
        at += n;
        dest += n;
        count -= n;
    }
}

char foldUpper(char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; }

// Sorting by keys taken 16 bytes at a time: one level sorts by the bytes from
// `depth` on, then each run still equal there is sorted by the next 16 bytes.
// Each line is read once per level instead of once per comparison, which
// matters when many lines share a long beginning (the same name).
struct SortItem {
    quint64 k0 = 0;
    quint64 k1 = 0;
    quint32 rest = 0;  // bytes left from depth, at most 17: 17 means "longer, look deeper"
    quint32 index = 0;
};

class FoldedSorter {
public:
    FoldedSorter(const QByteArray& folded, const std::vector<quint64>& starts) : folded_(folded), starts_(starts) {}

    void sort(std::vector<SortItem>& items) { sortRange(items.begin(), items.end(), 0); }

private:
    using It = std::vector<SortItem>::iterator;

    void key(SortItem& item, quint64 depth) const {
        const quint64 begin = starts_[item.index] + depth;
        const quint64 end = starts_[item.index + 1];
        const quint64 left = end > begin ? end - begin : 0;
        uchar buf[16] = {};
        std::memcpy(buf, folded_.constData() + begin, size_t(std::min<quint64>(left, 16)));
        item.k0 = qFromBigEndian<quint64>(buf);
        item.k1 = qFromBigEndian<quint64>(buf + 8);
        item.rest = quint32(std::min<quint64>(left, 17));
    }

    static bool less(const SortItem& a, const SortItem& b) {
        if (a.k0 != b.k0) return a.k0 < b.k0;
        if (a.k1 != b.k1) return a.k1 < b.k1;
        return a.rest < b.rest;
    }
    static bool same(const SortItem& a, const SortItem& b) { return a.k0 == b.k0 && a.k1 == b.k1 && a.rest == b.rest; }

    void sortRange(It first, It last, quint64 depth) {
        for (It i = first; i != last; ++i) key(*i, depth);
        // Stable: lines equal to the end keep the order they were added in.
        std::stable_sort(first, last, less);
        for (It run = first; run != last;) {
            It next = run + 1;
            while (next != last && same(*run, *next)) ++next;
            if (next - run > 1 && run->rest == 17) sortRange(run, next, depth + 16);
            run = next;
        }
    }

    const QByteArray& folded_;
    const std::vector<quint64>& starts_;
};

}  // namespace

std::vector<quint32> FoldedOrder(const QByteArray& folded, const std::vector<quint64>& starts) {
    const size_t n = starts.size() - 1;
    std::vector<SortItem> items(n);
    for (size_t i = 0; i < n; ++i) items[i].index = quint32(i);
    FoldedSorter(folded, starts).sort(items);
    std::vector<quint32> order(n);
    for (size_t i = 0; i < n; ++i) order[i] = items[i].index;
    return order;
}

void ResultLinesBuilder::add(QStringView line, qint64 recordNumber) {
    ResultLines& l = lines_;
    const quint64 start = quint64(l.folded_.size());
    const quint64 most = start + quint64(line.size());
    if (most > quint64(l.folded_.capacity())) l.folded_.reserve(qsizetype(std::max<quint64>(most, most + most / 2)));
    l.folded_.resize(qsizetype(most));
    if (l.lowerBits_.size() * 64 < most) l.lowerBits_.resize(size_t(most / 64 + 1), 0);
    char* out = l.folded_.data();
    quint64 pos = start;
    const qsizetype n = line.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = line[i].unicode();
        int b;
        if (u < 0x80) {
            b = u;
        } else if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(line[i + 1].unicode())) {
            b = '?';
            ++i;
        } else {
            b = Win1252Byte(u);
            if (b < 0) b = '?';
        }
        if (b >= 'a' && b <= 'z') {
            b -= 32;
            l.lowerBits_[size_t(pos >> 6)] |= quint64(1) << (pos & 63);
        }
        out[pos++] = char(b);
    }
    l.folded_.resize(qsizetype(pos));
    l.starts_.push_back(pos);
    l.records_.push_back(quint32(recordNumber));
}

ResultLines ResultLinesBuilder::inFileOrder() && {
    ResultLines out = std::move(lines_);
    lines_ = ResultLines();
    out.folded_.squeeze();  // the block grew by halves: give back what it did not use
    out.lowerBits_.shrink_to_fit();
    out.starts_.shrink_to_fit();
    out.records_.shrink_to_fit();
    return out;
}

ResultLines ResultLinesBuilder::sorted() && {
    ResultLines& in = lines_;
    const std::vector<quint32> order = FoldedOrder(in.folded_, in.starts_);
    ResultLines out;
    out.folded_.reserve(in.folded_.size());  // exactly: resize alone would round the block up
    out.folded_.resize(in.folded_.size());
    out.lowerBits_.assign(size_t(in.folded_.size() / 64 + 1), 0);
    out.starts_.reserve(order.size() + 1);
    out.records_.reserve(order.size());
    quint64 pos = 0;
    for (quint32 i : order) {
        const quint64 begin = in.starts_[i];
        const quint64 length = in.starts_[i + 1] - begin;
        std::memcpy(out.folded_.data() + pos, in.folded_.constData() + begin, size_t(length));
        copyBits(in.lowerBits_, begin, out.lowerBits_, pos, length);
        pos += length;
        out.starts_.push_back(pos);
        out.records_.push_back(in.records_[i]);
    }
    in = ResultLines();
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

size_t ResultLines::memoryBytes() const {
    return size_t(folded_.capacity()) + lowerBits_.capacity() * sizeof(quint64) +
           starts_.capacity() * sizeof(quint64) + records_.capacity() * sizeof(quint32);
}

}  // namespace qv
