#include "sales/ProfitSummary.h"

#include "common/ArchiveError.h"
#include "common/Dates.h"
#include "common/Numbers.h"
#include "common/SaleRecord.h"
#include "common/Search.h"
#include "common/Text.h"
#include "common/ui/FieldRules.h"

namespace qv {

QString BuildProfitLine(const RecordBuffer& r) {
    using namespace sale;
    return QStringLiteral("Data: ") + PadCut(r.text(DataRit), 10) + QStringLiteral("  Ora: ") +
           PadCut(r.text(OraRit), 5) + QStringLiteral("  Cod. art. ") + PadCut(r.text(Codice), 20) +
           QStringLiteral("  € ") + PadCut(r.text(Importo), 12) + QStringLiteral("  Cliente: ") +
           PadCut(r.text(Cliente), 25) + QStringLiteral("  CF: ") + PadCut(r.text(CodFisc), 16) +
           QStringLiteral("  Tel. ") + r.text(Recapito);
}

int FilledProfitFilters(const ProfitQuery& query) {
    return int(!Trim(query.fiscalCode).isEmpty()) + int(!Trim(query.article).isEmpty());
}

ProfitSummary SumProfits(RecordFile& file, const ProfitQuery& query, FillProgress* progress) {
    const RecordMatcher filters(kSaleLayout, {{sale::CodFisc, query.fiscalCode}, {sale::Codice, query.article}});
    RecordBuffer record(kSaleLayout);
    ResultLinesBuilder lines;
    double total = 0;
    ScanRecords(file, progress, [&](qint64 index, const char* bytes) {
        if (!filters.matches(bytes)) return;
        record.assign(bytes);
        const QDate date = ParseDate(record.text(sale::DataRit));
        if (!date.isValid()) throw ArchiveError(QStringLiteral("sale %1: no date").arg(index + 1));
        if (date < query.from || date > query.to) return;
        const std::optional<double> amount = ParseNumber(record.text(sale::Importo));
        if (!amount) throw ArchiveError(QStringLiteral("sale %1: no amount").arg(index + 1));
        total += *amount;
        lines.add(BuildProfitLine(record), index + 1);
    });
    return {std::move(lines).sorted(), total};
}

QString ProfitTotalText(double total) { return FormatMoneyText(FormatNumber(total)); }

QString ProfitIntervalText(const QString& from, const QString& to) {
    return QStringLiteral("Dal   ") + Trim(from) + QStringLiteral("   al   ") + Trim(to);
}

QString ProfitPrintTitle(const QString& fiscalCodeShown) {
    return QStringLiteral("Riepilogo profitti   -   C.F. cliente:  ") + Trim(fiscalCodeShown);
}

QStringList ProfitPrintLines(const QStringList& lines, const QString& interval, const QString& total) {
    QStringList out = lines;
    out << QStringLiteral("- - - - - - - - - - - - - - - -")
        << QStringLiteral("INTERVALLO SELEZIONATO:    ") + Trim(interval)
        << QStringLiteral("TOTALE PROFITTI:           € ") + Trim(total);
    return out;
}

}  // namespace qv
