#include "common/reports/Spreadsheet.h"

#include <QIODevice>

#include <array>
#include <algorithm>
#include <cstring>
#include <vector>

#include "common/files/WholeFile.h"
#include "common/platform/HelperThreads.h"
#include "common/reports/SpreadsheetGrid.h"
#include "common/text/Win1252.h"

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
// The pieces of every row, their lengths known at compile time. sdnum marks
// the cell as text for LibreOffice, which ignores the table's x:str and would
// turn "02345670018" into a number without its leading zero; Excel ignores
// the attribute.
constexpr QByteArrayView kRowStart = "<tr>";
constexpr QByteArrayView kRowEnd = "</tr>";
constexpr QByteArrayView kCellStart = "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">";
constexpr QByteArrayView kCellEnd = "</td>";

// What each byte of a text becomes in the file: most stay as they are; the
// markup characters become entities and line breaks and tabs a blank, so a
// cell stays text and the file stays one line.
struct Escapes {
    std::array<QByteArrayView, 256> to{};
    std::array<bool, 256> special{};  // true: written as `to`
    constexpr Escapes() {
        to['&'] = "&amp;";
        to['<'] = "&lt;";
        to['>'] = "&gt;";
        to['"'] = "&quot;";
        to['\r'] = to['\n'] = to['\t'] = " ";
        for (size_t b = 0; b < 256; ++b) special[b] = !to[b].isEmpty();
    }
};
constexpr Escapes kEscapes;

// Bytes of the document gathered in memory, a batch of rows at a time, with
// neither a container call nor a system call per piece.
class Bytes {
public:
    void add(QByteArrayView bytes) {
        const size_t n = size_t(bytes.size());
        if (used_ + n > data_.size()) data_.resize(std::max(data_.size() * 2, used_ + n + 4096));
        std::memcpy(data_.data() + used_, bytes.data(), n);
        used_ += n;
    }
    // Windows-1252 bytes, runs of plain bytes copied at once.
    void addText(QByteArrayView text) {
        const auto* p = reinterpret_cast<const unsigned char*>(text.data());
        const auto* end = p + text.size();
        while (p < end) {
            const auto* run = p;
            while (p < end && !kEscapes.special[*p]) ++p;
            add(QByteArrayView(reinterpret_cast<const char*>(run), p - run));
            if (p < end) add(kEscapes.to[*p++]);
        }
    }
    void addText(const QString& text) { addText(QByteArrayView(EncodeWin1252(text))); }
    // Writes what was gathered and starts again; false when the write fell short.
    bool writeTo(QIODevice& out) {
        const bool ok = used_ == 0 || out.write(data_.data(), qint64(used_)) == qint64(used_);
        used_ = 0;
        return ok;
    }

private:
    std::vector<char> data_;
    size_t used_ = 0;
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

namespace {

// The rows first .. last - 1 of the table.
void addRows(Bytes& b, const SpreadsheetSpec& spec, const QAbstractItemModel& grid, const SpreadsheetGridModel* ours,
             int first, int last) {
    QByteArray scratch;
    for (int r = first; r < last; ++r) {
        b.add(kRowStart);
        for (int k = 1; k <= spec.columns.size(); ++k) {
            b.add(kCellStart);
            b.addText(trimmed(cellBytes(grid, ours, r, k, scratch)));
            b.add(kCellEnd);
        }
        b.add(kRowEnd);
    }
}

// Rows per batch: a few megabytes of the file.
constexpr int kBatchRows = 2048;

}  // namespace

bool WriteSpreadsheet(QIODevice& out, const SpreadsheetSpec& spec, const QAbstractItemModel& grid,
                      FillProgress* progress) {
    Bytes head;
    head.add(kHead1);
    head.addText(spec.sheetName);
    head.add(kHead2);
    head.add("<tr>");
    for (const SpreadsheetColumn& col : spec.columns) {
        head.add("<td style=\"text-align: left; font-weight: bold;\" width=");
        head.add(QByteArray::number(col.width));
        head.add(">");
        head.addText(col.header);
        head.add("</td>");
    }
    head.add("</tr>");
    if (!head.writeTo(out)) return false;

    // Our own grid can be read from several threads at once: batches of rows
    // are encoded side by side, the next group while this one is written.
    const auto* ours = qobject_cast<const SpreadsheetGridModel*>(&grid);
    const int rows = grid.rowCount();
    if (progress) progress->setTotal(rows);
    const int threads = ours ? HelperThreads::most() : 1;
    const int groupRows = threads * kBatchRows;
    std::vector<Bytes> groups[2] = {std::vector<Bytes>(size_t(threads)), std::vector<Bytes>(size_t(threads))};
    // Starts encoding the group from row `first` into groups[set]; the
    // returned threads end when it is done.
    const auto encode = [&](int set, int first) {
        HelperThreads helpers;
        for (int t = 0; t < threads; ++t) {
            const int from = std::min(rows, first + t * kBatchRows);
            const int to = std::min(rows, from + kBatchRows);
            auto batch = [&, set, t, from, to] { addRows(groups[set][size_t(t)], spec, grid, ours, from, to); };
            if (ours) {
                helpers.start(batch);
            } else {
                batch();  // another model is read on this thread only
            }
        }
        return helpers;
    };
    HelperThreads running = encode(0, 0);
    bool ok = true;
    for (int first = 0, set = 0; first < rows; first += groupRows, set = 1 - set) {
        running.join();
        if (progress && progress->cancelled()) break;
        if (first + groupRows < rows) running = encode(1 - set, first + groupRows);
        for (Bytes& b : groups[set]) ok = b.writeTo(out) && ok;
        if (!ok) break;
        if (progress) progress->setDone(std::min(rows, first + groupRows));
    }
    running.join();
    if (progress) progress->check();
    if (!ok) return false;
    Bytes tail;
    tail.add(kTail);
    return tail.writeTo(out);
}

bool SaveSpreadsheet(const QString& path, const SpreadsheetSpec& spec, const QAbstractItemModel& grid,
                     FillProgress* progress) {
    WholeFile file(path);
    // Once renamed into place the export is written, even where the folder
    // would not sync after it.
    return file.open() && WriteSpreadsheet(file.device(), spec, grid, progress) && Replaced(file.commit());
}

}  // namespace qv
