#pragma once
// The search and list idiom shared by every search and list window: matching
// records against criteria, building fixed-width list lines, sorting them,
// find-next with wrap-around, and reloading the record a chosen line came from.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include "common/platform/FillProgress.h"
#include "common/records/RecordBuffer.h"
#include "common/records/RecordFile.h"
#include "common/search/ResultLines.h"

namespace qv {

// Which records a list, a listing or a grid takes; pure, so that it can run
// on a fill's worker thread.
using RecordFilter = std::function<bool(const char* record)>;

// One criterion: the field it searches and its text as typed.
struct SearchCriterion {
    int field;
    QString text;
};

// Matches raw records against the filled criteria. A criterion counts as
// filled when its trimmed text is not empty; it then matches when its text as
// typed (blanks included) occurs in the field's trimmed text, with only the
// letters A-Z folded. No filled criterion: every record matches.
class RecordMatcher {
public:
    RecordMatcher(const RecordLayout& layout, const std::vector<SearchCriterion>& criteria);
    bool matches(const char* record) const;

private:
    struct Needle {
        int offset;
        int width;
        QByteArray folded;  // Windows-1252 bytes, A-Z lowered
    };
    std::vector<Needle> needles_;
    bool never_ = false;  // a criterion no stored text can contain
};

// A piece of a list line: the trimmed text padded with blanks and cut to width.
QString PadCut(const QString& text, int width);

// One piece of a list line: a literal text, then a field's trimmed text
// padded with blanks and cut to width (PadCut), or whole when width is 0.
struct LinePiece {
    const char* before;  // Windows-1252 bytes: ASCII, or "\x80" for "€"
    int field;
    int width;
};

// How a window builds the list line of a record. Either any function of the
// record (general: the record is copied and the line built as text), or a
// table of pieces (fast: the line's Windows-1252 bytes come straight from the
// record, which matters for a register of a million records).
class LineBuilder {
public:
    LineBuilder() = default;
    template <typename Fn>
        requires std::is_invocable_r_v<QString, const Fn&, const RecordBuffer&>
    LineBuilder(Fn fn) : text_(std::move(fn)) {}
    static LineBuilder Pieces(const RecordLayout& layout, const std::vector<LinePiece>& pieces);

    QString operator()(const RecordBuffer& record) const;
    explicit operator bool() const { return bool(text_) || !pieces_.empty(); }
    // For pieces only: appends the line's Windows-1252 bytes, or writes them
    // at `out`, which has room for most() bytes, and returns their end.
    bool hasBytes() const { return !pieces_.empty(); }
    void appendBytes(const char* record, QByteArray& line) const;
    qsizetype most() const { return most_; }
    char* writeBytes(const char* record, char* out) const;

private:
    struct Piece {
        QByteArray before;
        int offset;
        int width;
        int pad;  // 0: the whole text
    };
    std::function<QString(const RecordBuffer&)> text_;
    std::vector<Piece> pieces_;
    qsizetype most_ = 0;  // the pieces' literals and widths
};

// List order (ResultLinesBuilder): by the Windows-1252 code with the letters
// a-z folded; equal lines keep their order.
void SortListEntries(std::vector<ListEntry>& entries);

// How a result list orders its lines: sorted (ResultLinesBuilder), or as the
// records stand in the file.
enum class LineOrder { Sorted, FileOrder };

// One pass over the file at path: the lines of the matching records, sorted
// unless asked otherwise. With a progress, it reports the records read and
// stops when asked (FillCancelled).
ResultLines SearchRecords(const QString& path, const RecordLayout& layout, const std::vector<SearchCriterion>& criteria,
                          const LineBuilder& buildLine, FillProgress* progress = nullptr,
                          LineOrder order = LineOrder::Sorted);
// The gathered lines in that order.
ResultLines OrderedLines(ResultLinesBuilder&& lines, LineOrder order);
// The text of one field of every listed record, in the order of the lines
// (a summary's amounts).
struct GatheredField {
    int field = 0;
    QStringList texts;
};

// One pass over the file at path adding the lines of the records `accepts`
// takes, in file order; on a failure the lines gathered so far stay in
// `lines`. Large files are read by several threads (PartedScan): accepts and
// buildLine must be pure functions of the record. With `also`, the text of
// its field of each listed record is added to it, line for line.
void GatherLines(const QString& path, const RecordLayout& layout, const RecordFilter& accepts,
                 const LineBuilder& buildLine, ResultLinesBuilder& lines, FillProgress* progress = nullptr,
                 GatheredField* also = nullptr);

// Find-next in a list. `selected` is the selected line (the caller selects line
// 0 first when nothing is). A key different from `lastKey` starts at line 0 and
// tests it first; the same key starts after the selected line. The walk wraps
// and ends back at its start. An empty key never hits. Returns the line to
// select, or -1 for no hit; `lastKey` becomes the key (A-Z lowered).
int FindNextInList(const QStringList& lines, int selected, const QString& typedKey, QString& lastKey);
// The walk of find-next over n lines, written once: firstHit(key, from, to)
// gives the first line in [from, to) holding the lowered key, or -1.
int FindNextWalk(int n, int selected, const QString& typedKey, QString& lastKey,
                 const std::function<int(const QString& key, int from, int to)>& firstHit);

// Loads the record a chosen line came from into `record` and returns its
// 1-based number. When that record no longer builds the same line (changed
// elsewhere), the last record of the file that does is taken; nothing when
// none does. With a progress, that scan reports the records read and stops
// when asked (FillCancelled).
std::optional<qint64> ReloadChosenRecord(RecordFile& file, const ListEntry& chosen, const LineBuilder& buildLine,
                                         RecordBuffer& record, FillProgress* progress = nullptr);

}  // namespace qv
