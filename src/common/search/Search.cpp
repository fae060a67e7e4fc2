/*
 * Filters fixed-layout records by case-folded substring criteria, turns each accepted record into
 * a list line, and collects those lines for result lists. RecordMatcher prepares folded
 * Windows-1252 needles once, so matches() works on raw record bytes. LineBuilder either calls a
 * text function on a copied RecordBuffer or copies field bytes straight into the output.
 * GatherLines runs filter and builder over each part of a PartedScan, with a separate builder per
 * part, then joins the parts in order. FindNextWalk drives find-next in lists, and
 * ReloadChosenRecord maps a chosen line back to its record.
 */
#include "common/search/Search.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "common/search/PartedScan.h"
#include "common/text/Text.h"
#include "common/text/TextField.h"
#include "common/text/Win1252.h"

namespace qv {

namespace {
// Only ASCII A-Z are lowered, by adding 32; bytes above 127, such as the Windows-1252 "É" and "é",
// stay as they are, so they do not match each other.
char foldByte(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

}  // namespace

RecordMatcher::RecordMatcher(const RecordLayout& layout, const std::vector<SearchCriterion>& criteria) {
    for (const auto& c : criteria) {
        // Blank-only criteria add no needle, so criteria with no filled entry leave needles_ empty
        // and every record matches.
        if (Trim(c.text).isEmpty()) continue;
        // A stored text holds only Windows-1252 characters: a criterion with
        // any other character can never occur in it.
        if (!IsWin1252(c.text)) never_ = true;
        // Needle and field are folded the same way over the same bytes: "Rossi" becomes "rossi",
        // which is found in a field holding "  ROSSI MARIO". The needle is not trimmed, so inner
        // and outer blanks must occur in the field.
        QByteArray folded = EncodeWin1252(c.text);
        for (char& b : folded) b = foldByte(b);
        // Offset and width are resolved here once, so matches() does no layout lookups per record.
        needles_.push_back({layout.offset(c.field), layout.width(c.field), std::move(folded)});
    }
}

bool RecordMatcher::matches(const char* record) const {
    // All criteria must hold together, so one criterion that cannot be encoded rejects every
    // record.
    if (never_) return false;
    // Room enough for any field: the length read below is capped by a single byte, so it is at
    // most 255.
    char text[256];
    for (const auto& n : needles_) {
        // The field's text clamped and trimmed (bytes 0..32 are exactly the
        // characters of code 32 and below), then folded.
        const char* field = record + n.offset;
        // A stored field starts with its length byte, capped at the field width: a width of 30
        // with a length byte of 40 reads only 30 characters.
        int length = std::min(static_cast<int>(static_cast<unsigned char>(field[0])), n.width);
        const char* begin = field + 1;
        const char* end = begin + length;
        while (begin < end && static_cast<unsigned char>(*begin) <= 32) ++begin;
        while (end > begin && static_cast<unsigned char>(end[-1]) <= 32) --end;
        const auto size = static_cast<size_t>(end - begin);
        // Folding into the scratch buffer leaves the record's bytes untouched.
        for (size_t i = 0; i < size; ++i) text[i] = foldByte(begin[i]);
        const std::string_view haystack(text, size);
        // The first criterion not found rejects the record; a needle longer than the trimmed field
        // is never found.
        if (haystack.find(std::string_view(n.folded.constData(), static_cast<size_t>(n.folded.size()))) ==
            std::string_view::npos) {
            return false;
        }
    }
    // Also reached when there are no needles.
    return true;
}

QString PadCut(const QString& text, int width) {
    // Trim, append width blanks, then keep width characters: "  ab " with width 4 gives "ab  ",
    // and "abcdef" with width 3 gives "abc".
    return (Trim(text) + QString(width, QLatin1Char(' '))).left(width);
}

LineBuilder LineBuilder::Pieces(const RecordLayout& layout, const std::vector<LinePiece>& pieces) {
    LineBuilder b;
    for (const LinePiece& p : pieces) {
        // The piece's width becomes pad, while width holds the field's own width for reading its
        // text.
        b.pieces_.push_back({QByteArray(p.before), layout.offset(p.field), layout.width(p.field), p.width});
        // A piece is at most its literal and its width (or the field's whole width).
        b.most_ += b.pieces_.back().before.size() + std::max(p.width, layout.width(p.field));
    }
    return b;
}

void LineBuilder::appendBytes(const char* record, QByteArray& line) const {
    // Written into room made once.
    const qsizetype start = line.size();
    // The line grows once to the bound, the bytes are written in place, and the line is then
    // truncated to the end writeBytes returns.
    line.resize(start + most_);
    line.truncate(writeBytes(record, line.data() + start) - line.constData());
}

char* LineBuilder::writeBytes(const char* record, char* out) const {
    for (const Piece& p : pieces_) {
        std::memcpy(out, p.before.constData(), size_t(p.before.size()));
        out += p.before.size();
        const QByteArrayView text = TextFieldBytes(record + p.offset, p.width);
        // In Windows-1252 a character is a byte: padding and cutting bytes is PadCut.
        const qsizetype kept = p.pad == 0 ? text.size() : std::min<qsizetype>(text.size(), p.pad);
        std::memcpy(out, text.data(), size_t(kept));
        out += kept;
        if (p.pad > kept) {
            std::memset(out, ' ', size_t(p.pad - kept));
            out += p.pad - kept;
        }
    }
    return out;
}

QString LineBuilder::operator()(const RecordBuffer& record) const {
    // A text function, when set, wins over pieces; otherwise the pieces' bytes are built and
    // decoded.
    if (text_) return text_(record);
    QByteArray line;
    appendBytes(record.constData(), line);
    return DecodeWin1252(line);
}

void SortListEntries(std::vector<ListEntry>& entries) {
    // Each entry's index is passed as its record number, so the sorted result gives back indices
    // into entries, which are then moved into place.
    ResultLinesBuilder builder;
    for (size_t i = 0; i < entries.size(); ++i) builder.add(entries[i].line, qint64(i));
    const ResultLines order = std::move(builder).sorted();
    std::vector<ListEntry> sorted;
    sorted.reserve(entries.size());
    for (size_t row = 0; row < order.size(); ++row) sorted.push_back(std::move(entries[size_t(order.recordNumber(row))]));
    entries = std::move(sorted);
}

void GatherLines(const QString& path, const RecordLayout& layout, const RecordFilter& accepts,
                 const LineBuilder& buildLine, ResultLinesBuilder& lines, FillProgress* progress,
                 GatheredField* also) {
    // The scan callback names the part it works for, and each part has its own builder, field
    // texts and record, so callbacks for different parts touch no shared state.
    PartedScan scan(path, layout);
    // Each part its own lines, field texts and scratch space.
    struct Part {
        ResultLinesBuilder lines;
        QStringList texts;
        RecordBuffer record;
    };
    std::vector<Part> parts;
    for (int i = 0; i < scan.parts(); ++i) parts.push_back({{}, {}, RecordBuffer(layout)});
    // Parts are joined in index order, so the lines keep file order and also->texts stays line for
    // line with them.
    const auto join = [&] {
        for (Part& part : parts) {
            lines.append(std::move(part.lines));
            if (also) also->texts += part.texts;
        }
    };
    try {
        // The scan numbers records from 0, while the stored numbers are 1-based (number + 1),
        // which is what ReloadChosenRecord undoes with recordNumber - 1.
        scan.run(progress, [&](int index, qint64 number, const char* bytes) {
            if (!accepts(bytes)) return;
            Part& part = parts[size_t(index)];
            if (also) part.texts << LoadTextField(bytes + layout.offset(also->field), layout.width(also->field));
            // The byte path writes straight into room reserved in the part's builder, with no
            // RecordBuffer copy and no decoding; addWritten takes the end that writeBytes returns.
            if (buildLine.hasBytes()) {
                char* out = part.lines.room(buildLine.most());
                part.lines.addWritten(buildLine.writeBytes(bytes, out), number + 1);
            } else {
                part.record.assign(bytes);
                part.lines.add(buildLine(part.record), number + 1);
            }
        });
    } catch (...) {
        // Parts gathered before the exception are still joined into lines before it is rethrown.
        join();
        throw;
    }
    join();
}

ResultLines OrderedLines(ResultLinesBuilder&& lines, LineOrder order) {
    return order == LineOrder::Sorted ? std::move(lines).sorted() : std::move(lines).asAdded();
}

ResultLines SearchRecords(const QString& path, const RecordLayout& layout, const std::vector<SearchCriterion>& criteria,
                          const LineBuilder& buildLine, FillProgress* progress, LineOrder order) {
    // Built once and captured by reference; each part only calls its const matches().
    const RecordMatcher matcher(layout, criteria);
    ResultLinesBuilder lines;
    GatherLines(path, layout, [&matcher](const char* bytes) { return matcher.matches(bytes); }, buildLine, lines,
                progress);
    return OrderedLines(std::move(lines), order);
}

int FindNextWalk(int n, int selected, const QString& typedKey, QString& lastKey,
                 const std::function<int(const QString& key, int from, int to)>& firstHit) {
    const QString key = LowerAscii(typedKey);
    const bool sameKey = key == lastKey;
    lastKey = key;
    if (n == 0 || key.isEmpty()) return -1;
    // A new key tests line 0 first; the same key starts after the selected
    // line and comes back round to it.
    if (!sameKey) return firstHit(key, 0, n);
    // A selection outside the list is clamped: with n = 5 and selected 7, start is 4, the first
    // range 5..5 is empty, and the walk wraps to 0..4.
    const int start = std::clamp(selected, 0, n - 1);
    const int hit = firstHit(key, start + 1, n);
    return hit >= 0 ? hit : firstHit(key, 0, start + 1);
}

int FindNextInList(const QStringList& lines, int selected, const QString& typedKey, QString& lastKey) {
    return FindNextWalk(int(lines.size()), selected, typedKey, lastKey, [&lines](const QString& key, int from, int to) {
        for (int i = from; i < to; ++i) {
            // The key is already lowered; each line is lowered on every test.
            if (LowerAscii(lines[i]).contains(key)) return i;
        }
        return -1;
    });
}

std::optional<qint64> ReloadChosenRecord(RecordFile& file, const ListEntry& chosen, const LineBuilder& buildLine,
                                         RecordBuffer& record, FillProgress* progress) {
    // Both sides are trimmed, so trailing pad blanks do not affect the comparison.
    const QString wanted = Trim(chosen.line);
    // A recordNumber of 0, or one beyond the file's count, goes straight to the scan.
    const qint64 index = chosen.recordNumber - 1;
    if (index >= 0 && index < file.count()) {
        file.read(index, record);
        if (Trim(buildLine(record)) == wanted) return chosen.recordNumber;
    }
    // The record changed since the search: the last record that still builds
    // the chosen line, as a full scan would leave it.
    std::optional<qint64> found;
    RecordBuffer candidate(file.layout());
    if (progress) progress->setTotal(file.count());
    file.scan([&](qint64 i, const char* bytes) {
        // Progress is reported at records 0, 4096, 8192 and so on.
        if (progress && (i & 0xfff) == 0) {
            progress->check();
            progress->setDone(i);
        }
        candidate.assign(bytes);
        // Every record is compared and found is overwritten on each match, so the last matching
        // record wins, and record holds its bytes.
        if (Trim(buildLine(candidate)) == wanted) {
            record.assign(bytes);
            found = i + 1;
        }
    });
    return found;
}

}  // namespace qv
