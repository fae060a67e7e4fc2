/*
 * Computes the profit summary of a year's sales file and formats the texts shown and printed with
 * it. SumProfits scans the file in parts through PartedScan. Each part keeps its own lines and
 * amounts, which are joined in part order afterwards. A record counts when it passes the
 * fiscal-code and article matcher, has a valid date inside the interval and has a readable amount.
 * Lines come from the shared ProfitLine builder, written straight into each part's buffer, then
 * sorted. The other functions build the total, interval, title and print texts.
 */
#include "sales/ProfitSummary.h"

#include "common/records/ArchiveError.h"
#include "common/records/SaleRecord.h"
#include "common/search/PartedScan.h"
#include "common/search/Search.h"
#include "common/text/Dates.h"
#include "common/text/Numbers.h"
#include "common/text/Text.h"
#include "common/text/TextField.h"
#include "common/ui/input/FieldRules.h"

namespace qv {

// The builder is a function-local static, built on the first call. BuildProfitLine and SumProfits
// share it, so both make identical lines.
const LineBuilder& ProfitLine() {
    using namespace sale;
    static const LineBuilder line = LineBuilder::Pieces(kSaleLayout, {{"Data: ", DataRit, 10},
                                                                      {"  Ora: ", OraRit, 5},
                                                                      {"  Cod. art. ", Codice, 20},
                                                                      {"  \x80 ", Importo, 12},  // "€" in Windows-1252
                                                                      {"  Cliente: ", Cliente, 25},
                                                                      {"  CF: ", CodFisc, 16},
                                                                      {"  Tel. ", Recapito, 0}});
    return line;
}

QString BuildProfitLine(const RecordBuffer& record) { return ProfitLine()(record); }

int FilledProfitFilters(const ProfitQuery& query) {
    // A filter of blanks counts as empty: a fiscal code of "  " with article "AB" gives 1.
    return int(!Trim(query.fiscalCode).isEmpty()) + int(!Trim(query.article).isEmpty());
}

ProfitSummary SumProfits(const QString& path, const ProfitQuery& query, FillProgress* progress) {
    using namespace sale;
    const RecordMatcher filters(kSaleLayout, {{CodFisc, query.fiscalCode}, {Codice, query.article}});
    const LineBuilder& line = ProfitLine();
    // The date and amount read from the record's bytes, the line written
    // straight into the part's lines: a summary of every sale of a year makes
    // no text per sale.
    auto field = [](const char* record, int f) {
        return TextFieldBytes(record + kSaleLayout.offset(f), kSaleLayout.width(f));
    };
    PartedScan scan(path, kSaleLayout);
    // Each part its own lines and amounts, joined in part order: file order.
    struct Part {
        ResultLinesBuilder lines;
        std::vector<double> amounts;
    };
    // There is one Part per scan part, reached through the index the callback receives, so each
    // record lands in its own part's slot.
    std::vector<Part> parts(size_t(scan.parts()));
    if (FilledProfitFilters(query) == 0) {
        // Every sale of the interval, often the whole year: room for a line
        // of each record of the part at once.
        const qint64 records = scan.records() / scan.parts() + 1;
        for (Part& part : parts) {
            part.lines.reserve(size_t(records), records * line.most());
            part.amounts.reserve(size_t(records));
        }
    }
    scan.run(progress, [&](int index, qint64 number, const char* record) {
        if (!filters.matches(record)) return;
        const QDate date = ParseDateBytes(field(record, DataRit));
        // Sale numbers in the message are 1-based, from number + 1.
        if (!date.isValid()) throw ArchiveError(QStringLiteral("sale %1: no date").arg(number + 1));
        // Both interval ends are included.
        if (date < query.from || date > query.to) return;
        // The amount is read only after the date check, so a sale outside the interval with an
        // unreadable amount does not stop the scan.
        const std::optional<double> amount = ParseNumberBytes(field(record, Importo));
        if (!amount) throw ArchiveError(QStringLiteral("sale %1: no amount").arg(number + 1));
        Part& part = parts[size_t(index)];
        part.amounts.push_back(*amount);
        // room asks for the builder's maximum line length. addWritten then keeps only the bytes
        // writeBytes reports, tagged with the 1-based sale number.
        char* out = part.lines.room(line.most());
        part.lines.addWritten(line.writeBytes(record, out), number + 1);
    });
    ProfitSummary summary;
    ResultLinesBuilder lines;
    for (Part& part : parts) {
        // Adding part by part, each in its own order, gives the file-order sum the header
        // promises.
        for (double amount : part.amounts) summary.total += amount;
        lines.append(std::move(part.lines));
    }
    // Sorting happens once, after all parts are joined, so part boundaries leave no trace in the
    // order.
    summary.lines = std::move(lines).sorted();
    return summary;
}

// The number is formatted first, then dressed as money.
QString ProfitTotalText(double total) { return FormatMoneyText(FormatNumber(total)); }

QString ProfitIntervalText(const QString& from, const QString& to) {
    return QStringLiteral("Dal   ") + Trim(from) + QStringLiteral("   al   ") + Trim(to);
}

QString ProfitPrintTitle(const QString& fiscalCodeShown) {
    return QStringLiteral("Riepilogo profitti   -   C.F. cliente:  ") + Trim(fiscalCodeShown);
}

QStringList ProfitPrintLines(const QStringList& lines, const QString& interval, const QString& total) {
    // The caller's list is copied; the footer goes only on the copy.
    QStringList out = lines;
    out << QStringLiteral("- - - - - - - - - - - - - - - -")
        << QStringLiteral("INTERVALLO SELEZIONATO:    ") + Trim(interval)
        << QStringLiteral("TOTALE PROFITTI:           € ") + Trim(total);
    return out;
}

}  // namespace qv
