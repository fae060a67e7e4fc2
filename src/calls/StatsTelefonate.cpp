/*
 * Provides the monthly call chart. kTexts supplies every caption and hint the chart window shows.
 * CountCallsByMonth adds up the calls of a year per month in the background, counting each record
 * as one. When the read stops early, it shows the archive-access message on the parent.
 * TfrmStatsTelefonate is the shared monthly chart window, given these texts and a help action that
 * shows the chart's topic.
 */
#include "calls/StatsTelefonate.h"

#include "common/records/ArchiveError.h"
#include "common/records/CallRecord.h"
#include "common/ui/window/Dialogs.h"
#include "common/ui/window/Guida.h"

namespace qv {

namespace {
// Keeps this file's texts together; they are passed to the base in the constructor.
const MonthlyChartTexts kTexts{
    .objectName = QStringLiteral("frmStatsTelefonate"),
    .caption = QStringLiteral(" Quorvane 3.0 - Statistiche telefonate mensili"),
    .titleDesign = QStringLiteral("Rappresentazione grafica delle telefonate mensili dell'anno."),
    .rigo04 = QStringLiteral(
        "Il presente grafico statistico mostra quante telefonate sono state effettuate in ciascun mese dell'anno."),
    .chartTitle = QStringLiteral("Statistiche telefonate mensili"),
    .chartFoot = QStringLiteral("Chiamate ai clienti effettuate nell'anno solare."),
    .legendTitle = QStringLiteral("Telefonate mensili:"),
    .statusStart = QStringLiteral("Grafico statistico delle telefonate mensili."),
    .hintTorta = QStringLiteral("Visualizza le statistiche delle telefonate mensili sotto forma di grafico a torta "
                                "tridimensionale."),
    .hintBarre = QStringLiteral("Visualizza le statistiche delle telefonate mensili sotto forma di grafico a barre "
                                "tridimensionali."),
};
}  // namespace

const HelpTopic& CallsChartHelpTopic() {
    static const HelpTopic topic{
        QStringLiteral("Grafici statistici telefonate mensili."),
        {
            QStringLiteral("Il grafico mostra quante telefonate sono state fatte ai clienti in ciascun mese "
                           "dell'anno solare prescelto, in base alle chiamate registrate."),
            QStringLiteral("Per visualizzarlo indicare l'anno solare con quattro cifre e premere Visualizza."),
            QStringLiteral("Il grafico si apre con dodici barre tridimensionali, una per mese; i pulsanti in calce "
                           "passano al grafico a torta e di nuovo alle barre."),
            QStringLiteral("Il pulsante Stampa grafico stampa il grafico corrente con i totali mensili, nel numero "
                           "di copie indicato."),
        },
    };
    return topic;
}

MonthlyValues CountCallsByMonth(QWidget* parent, const QString& path, const QString& year) {
    // The callback ignores the record and returns 1, so each record adds one to its month. For
    // example, three calls in March give a total of 3 for March.
    const MonthlySums sums =
        SumByMonthInBackground(parent, path, kCallLayout, year, [](const char*) { return std::optional<double>(1); });
    // The error goes up but the totals are still returned, so the chart draws whatever months were
    // read.
    if (!sums.complete) showError(parent, kArchiveAccessMessage);
    return sums.totals;
}

TfrmStatsTelefonate::TfrmStatsTelefonate(QWidget* parent)
    : MonthlyChartWindow(kTexts, [](QWidget* p) { showHelp(p, CallsChartHelpTopic()); }, parent) {}

}  // namespace qv
