#include "common/Spreadsheet.h"

#include <QIODevice>
#include <QSaveFile>

#include "common/Text.h"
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

// Collects the bytes and writes them in blocks, so that a large grid does not
// cost one system call per cell; every write is checked.
class BlockWriter {
public:
    explicit BlockWriter(QIODevice& out) : out_(out) { pending_.reserve(1 << 17); }
    void add(const char* ascii) { pending_.append(ascii); }
    // Escaped and in Windows-1252, line breaks and tabs as blanks; other ASCII
    // is copied as it is.
    void add(QStringView text) {
        const qsizetype n = text.size();
        for (qsizetype i = 0; i < n;) {
            const char16_t u = text[i].unicode();
            if (u >= 0x80) {
                qsizetype j = i + 1;
                while (j < n && text[j].unicode() >= 0x80) ++j;
                pending_.append(EncodeWin1252(text.mid(i, j - i).toString()));
                i = j;
                continue;
            }
            switch (u) {
            case '&': pending_.append("&amp;"); break;
            case '<': pending_.append("&lt;"); break;
            case '>': pending_.append("&gt;"); break;
            case '"': pending_.append("&quot;"); break;
            // The file is one single line.
            case '\r':
            case '\n':
            case '\t': pending_.append(' '); break;
            default: pending_.append(char(u));
            }
            ++i;
        }
    }
    bool flushIfLarge() { return pending_.size() < (1 << 16) || flush(); }
    bool flush() {
        const bool ok = out_.write(pending_) == pending_.size();
        pending_.clear();
        return ok;
    }

private:
    QIODevice& out_;
    QByteArray pending_;
};

}  // namespace

bool WriteSpreadsheet(QIODevice& out, const SpreadsheetSpec& spec, const QAbstractItemModel& grid) {
    BlockWriter w(out);
    w.add(kHead1);
    w.add(spec.sheetName);
    w.add(kHead2);
    w.add("<tr>");
    for (const SpreadsheetColumn& col : spec.columns) {
        w.add("<td style=\"text-align: left; font-weight: bold;\" width=");
        w.add(QByteArray::number(col.width).constData());
        w.add(">");
        w.add(col.header);
        w.add("</td>");
    }
    w.add("</tr>");
    const int rows = grid.rowCount();
    for (int r = 0; r < rows; ++r) {
        w.add("<tr>");
        for (int k = 1; k <= spec.columns.size(); ++k) {
            // sdnum marks the cell as text for LibreOffice, which ignores the
            // table's x:str and would turn "02345670018" into a number
            // without its leading zero; Excel ignores the attribute.
            w.add("<td style=\"text-align: left;\" sdnum=\"1040;0;@\">");
            w.add(Trim(grid.data(grid.index(r, k)).toString()));
            w.add("</td>");
        }
        w.add("</tr>");
        if (!w.flushIfLarge()) return false;
    }
    w.add(kTail);
    return w.flush();
}

bool SaveSpreadsheet(const QString& path, const SpreadsheetSpec& spec, const QAbstractItemModel& grid) {
    QSaveFile file(path);
    if (!OpenWholeFile(file)) return false;
    if (!WriteSpreadsheet(file, spec, grid)) {
        file.cancelWriting();
        return false;
    }
    return CommitWholeFile(file);
}

}  // namespace qv
