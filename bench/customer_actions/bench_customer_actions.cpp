// The customer's summaries over a generated year of each register, against
// grep -c for the customer's fiscal code over the same file in the same run
// (warm cache), with cat FILE > /dev/null beside it:
//   the summary's load (lines and total)        vs grep -c: at most 3x
//   the window's Apri, off the GUI thread       the event loop never stops for more than 250 ms
// One customer in a thousand records is the one summed. Each file is deleted
// once measured.
// bench_customer_actions <work folder> [records]
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "../EventLoopProbe.h"
#include "../Measure.h"
#include "../Reference.h"
#include "../YearlyRecords.h"

#include "common/platform/ProgramFolder.h"
#include "common/records/AppointmentRecord.h"
#include "common/records/CallRecord.h"
#include "common/records/CustomerRecord.h"
#include "common/records/SaleRecord.h"
#include "common/search/RegisterLines.h"
#include "customer_actions/ReportApp.h"
#include "customer_actions/ReportTel.h"
#include "customer_actions/ValoreTotale.h"

using namespace qv;
using namespace qv::bench;

namespace {

const QString kCode = QStringLiteral("RSSMRA80A01H501U");

struct Register {
    const char* name;
    QString fileName;
    const RecordLayout* layout;
    int codeField;
    // The register's own fields of record i (the head and the code are set by the generator).
    std::function<void(RecordBuffer&, long)> fill;
    CustomerSummarySpec spec;
    std::function<SummaryWindow*()> window;
};

bool generate(const QString& path, const Register& reg, long count) {
    return GenerateYear(path, *reg.layout, count, [&reg](RecordBuffer& r, long i) {
        // One record in a thousand is the customer's; the others spread over 997 customers.
        r.setText(reg.codeField, i % 1000 == 7 ? kCode
                                               : QStringLiteral("CLNNMR80A01H%1").arg(i % 997, 3, 10, QLatin1Char('0')));
        reg.fill(r, i);
    });
}

void customerPart(RecordBuffer& r, long i, int cliente, int recapito, int note) {
    r.setText(cliente, QStringLiteral("Cliente numero %1").arg(i % 997));
    r.setText(recapito, QStringLiteral("0543 %1").arg(i));
    r.setText(note, i % 3 == 0 ? QStringLiteral("Preferisce essere chiamato al mattino") : QString());
}

QString amount(long i) { return QStringLiteral("%1,%2").arg(10 + i % 490).arg(i % 100, 2, 10, QLatin1Char('0')); }

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const auto args = generatorArguments(argc, argv, "bench_customer_actions <work folder> [records]", 1000000);
    if (!args) return 2;
    const long count = args->count;
    const QString work = args->path;
    setProgramFolder(work);

    const Register registers[] = {
        {"calls (ReportTel)", QStringLiteral("2024.tel"), &kCallLayout, call::CodFisc,
         [](RecordBuffer& r, long i) {
             r.setText(call::Oggetto, QStringLiteral("Proposta polizza casa %1").arg(i % 13));
             r.setText(call::Operatore, QStringLiteral("Bianchi Laura"));
             customerPart(r, i, call::Cliente, call::Recapito, call::Note);
         },
         {&kCallLayout, call::CodFisc, CallListLine()}, [] { return new TfrmReportTel; }},
        {"appointments (ReportApp)", QStringLiteral("2024.sca"), &kAppointmentLayout, appointment::CodFisc,
         [](RecordBuffer& r, long i) {
             r.setText(appointment::Dettagli, QStringLiteral("Sopralluogo per preventivo %1").arg(i % 13));
             r.setText(appointment::Beneficiario, QStringLiteral("Verdi Marco"));
             r.setText(appointment::Costo, amount(i));
             r.setFlag(appointment::DaConfermare, i % 2 == 0);
             r.setFlag(appointment::Effettuata, false);
             customerPart(r, i, appointment::Pagatore, appointment::Recapito, appointment::Note);
         },
         {&kAppointmentLayout, appointment::CodFisc, AppointmentListLine(), appointment::Costo},
         [] { return new TfrmReportApp; }},
        {"sales (ValoreTotale)", QStringLiteral("2024.ven"), &kSaleLayout, sale::CodFisc,
         [](RecordBuffer& r, long i) {
             r.setText(sale::Codice, QStringLiteral("ART-%1").arg(i % 500, 4, 10, QLatin1Char('0')));
             r.setText(sale::Tipologia, QStringLiteral("Servizio"));
             r.setText(sale::Descrizione, QStringLiteral("Polizza casa con garanzia furto e incendio"));
             r.setText(sale::Importo, amount(i));
             customerPart(r, i, sale::Cliente, sale::Recapito, sale::Note);
         },
         {&kSaleLayout, sale::CodFisc, SaleSummaryLine(), sale::Importo}, [] { return new TfrmValoreTotale; }},
    };

    bool allPass = true;
    for (const Register& reg : registers) {
        const QString path = programPath(reg.fileName);
        std::printf("%s: generating %ld records...\n", reg.name, count);
        std::fflush(stdout);
        if (!generate(path, reg, count)) return 1;
        const double fileMb = double(QFile(path).size()) / 1e6;

        const double cat = catMs(path);  // warms the cache too
        QByteArray grepCount;
        const double grep = grepCountMs(path, kCode, &grepCount, 3);
        std::printf("  file %.0f MB; grep -c \"%s\" (%s): %.1f ms; cat FILE > /dev/null: %.1f ms (grep/cat %.2f)\n",
                    fileMb, qPrintable(kCode), grepCount.constData(), grep, cat, grep / cat);

        CustomerSummary summary;
        const double loadMs = bestMs(3, [&] { summary = LoadCustomerSummary(path, reg.spec, kCode); });
        const QString total = reg.spec.amountField >= 0 ? AmountTotalText(summary.total)
                                                        : QString::number(summary.lines.size());
        const bool loadOk = loadMs <= 3 * grep;
        std::printf("  summary load: %.1f ms, %zu lines, total %s\n", loadMs, summary.lines.size(), qPrintable(total));
        std::printf("    %.2fx grep (limit 3) %s; %.2fx cat\n", loadMs / grep, verdict(loadOk), loadMs / cat);

        // The window as the user presses Apri: read off the GUI thread.
        std::unique_ptr<SummaryWindow> window(reg.window());
        window->fillFrom(RecordBuffer(kCustomerLayout));
        window->findChild<QLineEdit*>(QStringLiteral("txtCodFisc"))->setText(kCode);
        window->opened();
        window->findChild<QLineEdit*>(QStringLiteral("txtAnno"))->setText(QStringLiteral("2024"));
        window->show();
        EventLoopProbe probe;
        QElapsedTimer t;
        t.start();
        probe.during([&] { window->btnApriClick(); });
        const double windowMs = double(t.nsecsElapsed()) / 1e6;
        const bool windowOk = window->listShown() && window->entries().size() == summary.lines.size() &&
                              window->total() == total && probe.longestGapMs() <= 250;
        std::printf("  window Apri: %.1f ms, %zu lines, total %s; longest event-loop gap %lld ms (limit 250) %s\n",
                    windowMs, window->entries().size(), qPrintable(window->total()),
                    static_cast<long long>(probe.longestGapMs()), verdict(windowOk));
        window.reset();
        allPass = allPass && loadOk && windowOk;
        QFile::remove(path);
    }
    return allPass ? 0 : 1;
}
