/*
 * Supplies the monthly revenue chart. It holds the chart's fixed texts and parses the amount of
 * one sale record. It also sums the amounts month by month in the background, then reports a
 * failed read or the sales it had to skip. The window itself is the shared monthly chart window,
 * given these texts and a callback that opens the revenue help.
 */
#include "sales/StatsEntrate.h"

#include "common/records/ArchiveError.h"
#include "common/records/SaleRecord.h"
#include "common/text/Numbers.h"
#include "common/text/TextField.h"
#include "common/ui/window/Dialogs.h"
#include "common/ui/window/Guida.h"
#include "sales/SalesHelp.h"

namespace qv {

namespace {
const MonthlyChartTexts kTexts{
    .objectName = QStringLiteral("frmStatsEntrate"),
    .caption = QStringLiteral(" Quorvane 3.0 - Statistiche entrate mensili"),
    .titleDesign = QStringLiteral("Rappresentazione grafica delle entrate mensili dell'anno."),
    .rigo04 = QStringLiteral("Il presente grafico statistico mostra le entrate relative a ciascun mese dell'anno in "
                             "base alle vendite registrate."),
    .chartTitle = QStringLiteral("Statistiche entrate mensili"),
    .chartFoot = QStringLiteral("Tutti gli importi sono arrotondati all'euro"),
    .legendTitle = QStringLiteral("Entrate mensili:"),
    .statusStart = QStringLiteral("Grafico statistico delle entrate mensili."),
    .hintTorta = QStringLiteral("Visualizza le statistiche delle entrate mensili sotto forma di grafico a torta "
                                "tridimensionale."),
    .hintBarre = QStringLiteral("Visualizza le statistiche delle entrate mensili sotto forma di grafico a barre "
                                "tridimensionali."),
};
}  // namespace

// A count of exactly one gets the singular sentence; any other count, for example 3, gives
// "Attenzione: 3 vendite dell'anno non sono state conteggiate...".
QString SkippedSalesMessage(qint64 skipped) {
    if (skipped == 1) {
        return QStringLiteral("Attenzione: 1 vendita dell'anno non è stata conteggiata nel grafico perché il suo "
                              "importo non è un numero valido.");
    }
    return QStringLiteral("Attenzione: ") + QString::number(skipped) +
           QStringLiteral(" vendite dell'anno non sono state conteggiate nel grafico perché il loro importo non è un "
                          "numero valido.");
}

std::optional<double> SaleRevenue(const char* record) {
    // The offset and width of the amount field are looked up once and reused for every record.
    static const int offset = kSaleLayout.offset(sale::Importo);
    static const int width = kSaleLayout.width(sale::Importo);
    // The fixed-width amount field is read straight from the raw record and parsed; text that is
    // not a number gives an empty optional, so the sale adds nothing.
    return ParseNumber(LoadTextField(record + offset, width));
}

MonthlyValues SumRevenueByMonth(QWidget* parent, const QString& path, const QString& year) {
    const MonthlySums sums = SumByMonthInBackground(parent, path, kSaleLayout, year, SaleRevenue);
    // Both messages can appear, the error first; the totals are returned in either case.
    if (!sums.complete) showError(parent, kArchiveAccessMessage);
    if (sums.skipped > 0) showWarning(parent, SkippedSalesMessage(sums.skipped));
    return sums.totals;
}

// The help callback gets the window as parent for the revenue chart's topic.
TfrmStatsEntrate::TfrmStatsEntrate(QWidget* parent)
    : MonthlyChartWindow(kTexts, [](QWidget* p) { showHelp(p, RevenueChartHelpTopic()); }, parent) {}

}  // namespace qv
