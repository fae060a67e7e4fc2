#include "common/Spreadsheet.h"

#include <QIODevice>
#include <QSaveFile>

#include "common/Text.h"
#include "common/Win1252.h"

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

// Collects the text and writes it in blocks, so that a large grid does not
// cost one system call per cell; every write is checked.
class BlockWriter {
public:
    explicit BlockWriter(QIODevice& out) : out_(out) {}
    void add(const QString& text) { pending_ += text; }
    void add(const char* ascii) { pending_ += QLatin1String(ascii); }
    bool flushIfLarge() { return pending_.size() < (1 << 16) || flush(); }
    bool flush() {
        const QByteArray bytes = EncodeWin1252(pending_);
        pending_.clear();
        return out_.write(bytes) == bytes.size();
    }

private:
    QIODevice& out_;
    QString pending_;
};

}  // namespace

QString EscapeSpreadsheetText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        default: out += c;
        }
    }
    return out;
}

bool WriteSpreadsheet(QIODevice& out, const SpreadsheetSpec& spec, const QAbstractItemModel& grid) {
    BlockWriter w(out);
    w.add(kHead1);
    w.add(EscapeSpreadsheetText(spec.sheetName));
    w.add(kHead2);
    w.add("<tr>");
    for (const SpreadsheetColumn& col : spec.columns) {
        w.add("<td style=\"text-align: left; font-weight: bold;\" width=");
        w.add(QString::number(col.width));
        w.add(">");
        w.add(EscapeSpreadsheetText(col.header));
        w.add("</td>");
    }
    w.add("</tr>");
    const int rows = grid.rowCount();
    for (int r = 0; r < rows; ++r) {
        w.add("<tr>");
        for (int k = 1; k <= spec.columns.size(); ++k) {
            w.add("<td style=\"text-align: left;\">");
            w.add(EscapeSpreadsheetText(Trim(grid.data(grid.index(r, k)).toString())));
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
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (!WriteSpreadsheet(file, spec, grid)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace qv
