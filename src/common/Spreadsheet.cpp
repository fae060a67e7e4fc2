#include "common/Spreadsheet.h"

#include <QIODevice>
#include <QSaveFile>

#include "common/SpreadsheetGrid.h"
#include "common/Win1252.h"
#include "common/WholeFile.h"

namespace qv {

namespace {

const char kHead1[] =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\"><head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet><x:Name>";
const char kHead2[] =
    "</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow>"
    "</x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
    "<x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets>"
    "</x:ExcelWorkbook></xml><![endif]--></head><body><table x:str>";
const char kTail[] = "</table></body></html>";

// What each byte of a text becomes in the file: most stay as they are; the
// markup characters become entities and line breaks and tabs a blank, so a
// cell stays text and the file stays one line.
const char* replacement(unsigned char b) {
    switch (b) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    case '\r':
    case '\n':
    case '\t': return " ";
    default: return nullptr;
    }
}

// Collects the bytes and writes them in large blocks, so that a large grid
// does not cost one system call per cell; every write is checked.
class BlockWriter {
public:
    static constexpr qsizetype kBlock = 1 << 20;

    explicit BlockWriter(QIODevice& out) : out_(out) { pending_.reserve(kBlock + (1 << 16)); }
    void add(const char* ascii) { pending_.append(ascii); }
    void add(QByteArrayView bytes) { pending_.append(bytes); }
    // Windows-1252 bytes, runs of plain bytes copied at once.
    void addText(QByteArrayView text) {
        const char* p = text.data();
        const char* end = p + text.size();
        const char* run = p;
        for (; p < end; ++p) {
            const char* r = replacement(static_cast<unsigned char>(*p));
            if (!r) continue;
            pending_.append(run, p - run);
            pending_.append(r);
            run = p + 1;
        }
        pending_.append(run, end - run);
    }
    void addText(const QString& text) { addText(QByteArrayView(EncodeWin1252(text))); }
    bool flushIfLarge() { return pending_.size() < kBlock || flush(); }
    bool flush() {
        const bool ok = out_.write(pending_) == pending_.size();
        pending_.clear();
        return ok;
    }

private:
    QIODevice& out_;
    QByteArray pending_;
};

// Trimmed as Trim trims (code 32 and below at both ends): the same bytes in
// Windows-1252.
QByteArrayView trimmed(QByteArrayView b) {
    qsizetype begin = 0;
    qsizetype end = b.size();
    while (begin < end && static_cast<unsigned char>(b[begin]) <= 32) ++begin;
    while (end > begin && static_cast<unsigned char>(b[end - 1]) <= 32) --end;
    return b.sliced(begin, end - begin);
}

// The cell's bytes: taken as they are from our own grid, converted once
// from any other model.
QByteArrayView cellBytes(const QAbstractItemModel& grid, const SpreadsheetGridModel* ours, int row, int column,
                         QByteArray& scratch) {
    if (ours) return ours->cellBytes(row, column, scratch);
    scratch = EncodeWin1252(grid.data(grid.index(row, column)).toString());
    return scratch;
}

}  // namespace

bool WriteSpreadsheet(QIODevice& out, const SpreadsheetSpec& spec, const QAbstractItemModel& grid,
                      FillProgress* progress) {
    const auto* ours = qobject_cast<const SpreadsheetGridModel*>(&grid);
    BlockWriter w(out);
    w.add(kHead1);
    w.addText(spec.sheetName);
    w.add(kHead2);
    w.add("<tr>");
    for (const SpreadsheetColumn& col : spec.columns) {
        w.add("<td style=\"text-align: left; font-weight: bold;\" width=");
        w.add(QByteArrayView(QByteArray::number(col.width)));
        w.add(">");
        w.addText(col.header);
        w.add("</td>");
    }
    w.add("</tr>");
    const int rows = grid.rowCount();
    if (progress) progress->setTotal(rows);
    QByteArray scratch;
    for (int r = 0; r < rows; ++r) {
        w.add("<tr>");
        for (int k = 1; k <= spec.columns.size(); ++k) {
            // sdnum marks the cell as text for LibreOffice, which ignores the
            // table's x:str and would turn "02345670018" into a number
            // without its leading zero; Excel ignores the attribute.
            w.add("<td style=\"text-align: left;\" sdnum=\"1040;0;@\">");
            w.addText(trimmed(cellBytes(grid, ours, r, k, scratch)));
            w.add("</td>");
        }
        w.add("</tr>");
        if (!w.flushIfLarge()) return false;
        if (progress && r % 4096 == 0) {
            progress->setDone(r);
            progress->check();
        }
    }
    w.add(kTail);
    return w.flush();
}

bool SaveSpreadsheet(const QString& path, const SpreadsheetSpec& spec, const QAbstractItemModel& grid,
                     FillProgress* progress) {
    QSaveFile file(path);
    if (!OpenWholeFile(file)) return false;
    if (!WriteSpreadsheet(file, spec, grid, progress)) {
        file.cancelWriting();
        return false;
    }
    return CommitWholeFile(file);
}

}  // namespace qv
