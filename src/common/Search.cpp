#include "common/Search.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "common/Text.h"
#include "common/Win1252.h"

namespace qv {

namespace {
char foldByte(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// The sort key of one character: a-z folded to A-Z, then the character's
// code in the files' own character set (Windows-1252), so that "Š" (8A) comes
// before "À" (C0) as it does in the stored bytes.
int sortKey(char16_t c) {
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
    const int b = Win1252Byte(c);
    return b >= 0 ? b : 0x100 + c;
}
}  // namespace

RecordMatcher::RecordMatcher(const RecordLayout& layout, const std::vector<SearchCriterion>& criteria) {
    for (const auto& c : criteria) {
        if (Trim(c.text).isEmpty()) continue;
        // A stored text holds only Windows-1252 characters: a criterion with
        // any other character can never occur in it.
        if (!IsWin1252(c.text)) never_ = true;
        QByteArray folded = EncodeWin1252(c.text);
        for (char& b : folded) b = foldByte(b);
        needles_.push_back({layout.offset(c.field), layout.width(c.field), std::move(folded)});
    }
}

bool RecordMatcher::matches(const char* record) const {
    if (never_) return false;
    char text[256];
    for (const auto& n : needles_) {
        // The field's text clamped and trimmed (bytes 0..32 are exactly the
        // characters of code 32 and below), then folded.
        const char* field = record + n.offset;
        int length = std::min(static_cast<int>(static_cast<unsigned char>(field[0])), n.width);
        const char* begin = field + 1;
        const char* end = begin + length;
        while (begin < end && static_cast<unsigned char>(*begin) <= 32) ++begin;
        while (end > begin && static_cast<unsigned char>(end[-1]) <= 32) --end;
        const auto size = static_cast<size_t>(end - begin);
        for (size_t i = 0; i < size; ++i) text[i] = foldByte(begin[i]);
        const std::string_view haystack(text, size);
        if (haystack.find(std::string_view(n.folded.constData(), static_cast<size_t>(n.folded.size()))) ==
            std::string_view::npos) {
            return false;
        }
    }
    return true;
}

QString PadCut(const QString& text, int width) {
    return (Trim(text) + QString(width, QLatin1Char(' '))).left(width);
}

bool ListLineLess(const QString& a, const QString& b) {
    const qsizetype n = std::min(a.size(), b.size());
    const auto* pa = reinterpret_cast<const char16_t*>(a.utf16());
    const auto* pb = reinterpret_cast<const char16_t*>(b.utf16());
    for (qsizetype i = 0; i < n; ++i) {
        const int ca = sortKey(pa[i]);
        const int cb = sortKey(pb[i]);
        if (ca != cb) return ca < cb;
    }
    return a.size() < b.size();
}

void SortListEntries(std::vector<ListEntry>& entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ListEntry& x, const ListEntry& y) { return ListLineLess(x.line, y.line); });
}

std::vector<ListEntry> SearchRecords(RecordFile& file, const std::vector<SearchCriterion>& criteria,
                                     const LineBuilder& buildLine) {
    const RecordMatcher matcher(file.layout(), criteria);
    RecordBuffer record(file.layout());
    std::vector<ListEntry> entries;
    file.scan([&](qint64 index, const char* bytes) {
        if (!matcher.matches(bytes)) return;
        record.assign(bytes);
        entries.push_back({buildLine(record), index + 1});
    });
    SortListEntries(entries);
    return entries;
}

int FindNextInList(const QStringList& lines, int selected, const QString& typedKey, QString& lastKey) {
    const QString key = LowerAscii(typedKey);
    const bool sameKey = key == lastKey;
    lastKey = key;
    const auto n = static_cast<int>(lines.size());
    if (n == 0 || key.isEmpty()) return -1;
    const auto hit = [&](int i) { return LowerAscii(lines[i]).contains(key); };
    int start = 0;
    if (!sameKey) {
        if (hit(0)) return 0;
    } else {
        start = std::clamp(selected, 0, n - 1);
    }
    for (int step = 1; step <= n; ++step) {
        const int i = (start + step) % n;
        if (hit(i)) return i;
    }
    return -1;
}

std::optional<qint64> ReloadChosenRecord(RecordFile& file, const ListEntry& chosen, const LineBuilder& buildLine,
                                         RecordBuffer& record) {
    const QString wanted = Trim(chosen.line);
    const qint64 index = chosen.recordNumber - 1;
    if (index >= 0 && index < file.count()) {
        file.read(index, record);
        if (Trim(buildLine(record)) == wanted) return chosen.recordNumber;
    }
    // The record changed since the search: the last record that still builds
    // the chosen line, as a full scan would leave it.
    std::optional<qint64> found;
    RecordBuffer candidate(file.layout());
    file.scan([&](qint64 i, const char* bytes) {
        candidate.assign(bytes);
        if (Trim(buildLine(candidate)) == wanted) {
            record.assign(bytes);
            found = i + 1;
        }
    });
    return found;
}

}  // namespace qv
