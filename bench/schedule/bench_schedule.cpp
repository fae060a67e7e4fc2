// The schedule over a generated year of deadlines, against grep -c over the
// same file in the same run (warm cache), and cat FILE > /dev/null beside it:
//   from the click on the menu's tile to the start screen's count painted,
//   the real sound (median of 3), the window made at start-up as the program
//   has it, and the window made by the click   vs  cat: at most 1.5x each
//   start screen count (opening from the menu)  vs  cat: at most 1.5x
//   imminent grid fill and sort (the window)     vs  grep -c: at most 3x, memory below the file size
//   schedule search, one criterion (the window)  vs  grep -c for the same name: at most 3x
//   schedule search, no criterion (the window)   vs  cat: at most 3x
// bench_schedule <work folder> [records]
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "../Measure.h"
#include "app/Avvio.h"
#include "../Reference.h"
#include "../YearlyRecords.h"

#include "common/AppointmentRecord.h"
#include "common/Clock.h"
#include "common/Months.h"
#include "common/ProgramFolder.h"
#include "common/RecordBuffer.h"
#include "common/SpreadsheetGrid.h"
#include "common/ui/ImageButton.h"
#include "common/ui/Sound.h"
#include "schedule/ExpImminenti.h"
#include "schedule/Scadenzario.h"
#include "schedule/ScheduleStartScreen.h"
#include "schedule/TrovaScadenzario.h"

#include <algorithm>
#include <vector>

using namespace qv;
using namespace qv::bench;

namespace {

const QDate kToday(2024, 6, 15);

const char* const kCustomers[] = {"Bianchi Laura", "Verdi Marco", "Neri Paola", "Gialli Sergio", "Rossi Anna",
                                  "Blu Franco", "Viola Carla"};
const char* const kCauses[] = {"Rinnovo polizza casa", "Scadenza rata mutuo", "Visita agente per firma contratto",
                               "Pagamento premio annuale", "Appuntamento in sede"};

// The head is written here, not by GenerateYear: the deadlines spread over
// every day of the year, which the imminence and the grids depend on.
bool generate(const QString& path, long count) {
    return WriteGeneratedRecords(path, kAppointmentLayout, count, [](RecordBuffer& r, long i) {
        using namespace appointment;
        // Every day of 2024, several times over; notice of up to 89 days.
        const QDate date = QDate(2024, 1, 1).addDays(qint64((i * 7919) % 366));
        const QString dd = QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0'));
        const QString mm = QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0'));
        const QString hh = QStringLiteral("%1").arg(int(8 + i % 10), 2, 10, QLatin1Char('0'));
        const QString mi = QStringLiteral("%1").arg(int((i / 10) % 60), 2, 10, QLatin1Char('0'));
        r.setText(Giorno, dd);
        r.setText(Mese, MonthName(date.month()));
        r.setText(Anno, QStringLiteral("2024"));
        r.setText(Data, dd + QLatin1Char('/') + mm + QStringLiteral("/2024"));
        r.setText(OreApp, hh);
        r.setText(MinutiApp, mi);
        r.setText(Ora, hh + QLatin1Char(':') + mi);
        r.setText(Avviso, QString::number(i % 90));
        r.setText(Pagatore, QString::fromLatin1(kCustomers[i % 7]));
        r.setText(CodFisc, QStringLiteral("CLNNMR80A01H%1").arg(i % 1000, 3, 10, QLatin1Char('0')));
        r.setText(NumTessera, QStringLiteral("Zona %1").arg(i % 20));
        r.setText(Carica, QStringLiteral("Documenti da firmare"));
        r.setText(TelCel, QStringLiteral("333 %1").arg(i));
        r.setText(Recapito, QStringLiteral("0543 %1").arg(i % 100000));
        r.setText(Anticipi, QStringLiteral("Operatore %1").arg(i % 12));
        r.setText(Complessivo, QStringLiteral("Sede di Forli"));
        r.setText(Rateazione, QStringLiteral("%1 minuti").arg(15 + i % 4 * 15));
        r.setText(Beneficiario, QStringLiteral("Agente %1").arg(i % 9));
        r.setText(Dettagli, QString::fromLatin1(kCauses[i % 5]));
        r.setText(Officina, QStringLiteral("Bonifico bancario"));
        r.setText(Costo, QStringLiteral("%1,50").arg(i % 900 + 100));
        r.setText(Contatto, i % 2 ? QStringLiteral("Ricevuta %1").arg(i) : QString());
        r.setText(Note, i % 3 == 0 ? QStringLiteral("Preferisce essere chiamato al mattino") : QString());
        r.setFlag(DaConfermare, i % 4 == 0);
        r.setFlag(Effettuata, i % 2 == 1);
    });
}

class FixedClock : public Clock {
public:
    QDateTime now() const override { return QDateTime(kToday, QTime(9, 0)); }
};

class Silence : public Sound {
public:
    int played = 0;
    void prepare(const QString&) override {}
    void play(const QString&) override { ++played; }
    void stop() override {}
};

// The first paint of a widget, timed from a start.
class FirstPaint : public QObject {
public:
    FirstPaint(const QElapsedTimer& since) : since_(since) {}
    double ms = -1;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && ms < 0) ms = double(since_.nsecsElapsed()) / 1e6;
        return false;
    }

private:
    const QElapsedTimer& since_;
};

// The main menu's schedule tile clicked, with the real sound and its chime in
// the program folder; timed to the first paint of the picture that announces
// imminent deadlines, which the count shows. `madeBefore`: the window was
// made hidden before the click and never shown, as the program has it at the
// first click after the login (it makes the module windows once the login
// is painted); otherwise the click makes it (the case of a click before that).
// The window is freed after each click, so that each click finds it as the
// first one does. The median of 3; `first` gets the first click, the only one
// that also starts the sound system (as the program's first click would).
double clickToCountMs(const QString& folder, bool madeBefore, bool& shown, double& first) {
    QFile::remove(folder + QStringLiteral("/Avviso.mp3"));
    QFile::copy(QStringLiteral(QV_CHIME_FILE), folder + QStringLiteral("/Avviso.mp3"));
    Sound& before = sound();
    setSound(nullptr);
    QElapsedTimer since;
    FirstPaint painted(since);
    auto make = [&painted] {
        if (frmScadenzario) return;
        CreateScadenzarioWindow();
        frmScadenzario->startScreen().imgPresenti->installEventFilter(&painted);
    };
    setModuleWindowsMaker(make);
    TfrmAvvio menu;
    menu.showMenu();
    QApplication::processEvents();
    std::vector<double> ms;
    shown = true;
    for (int i = 0; i < 3; ++i) {
        if (madeBefore) {
            make();
            QApplication::processEvents();
        }
        painted.ms = -1;
        since.start();
        menu.imgScadenzarioClick();
        // Until the picture has been painted.
        while (painted.ms < 0 && since.elapsed() < 60000) QApplication::processEvents(QEventLoop::AllEvents, 10);
        shown = shown && painted.ms >= 0;
        ms.push_back(painted.ms);
        DestroyScadenzarioWindow();
        QApplication::processEvents();
    }
    setModuleWindowsMaker({});
    setSound(&before);
    first = ms.front();
    std::sort(ms.begin(), ms.end());
    return ms[1];
}

// Both cases of the click, each against its limit.
void printClicks(const QString& folder, const References& refs) {
    for (const bool madeBefore : {true, false}) {
        bool shown = false;
        double first = 0;
        const double ms = clickToCountMs(folder, madeBefore, shown, first);
        std::printf("from the tile's click to the start screen's count painted (%s, median of 3): %.1f ms, count "
                    "shown: %s\n",
                    madeBefore ? "window made at start-up, first shown" : "window made by the click", ms,
                    shown ? "yes" : "no");
        printAgainstCat(ms, refs, 1.5);
        std::printf("  the first click alone (the sound system started too): %.1f ms, %.2fx cat\n", first,
                    first / refs.cat);
    }
}

}  // namespace

// The offscreen platform's own screen (800 x 800) is narrower than the
// schedule window: the maximised window would grow to its minimum width after
// its first paint and be painted twice, which no real screen asks. A desktop's
// 1920 x 1080 instead, described in a file beside the year.
bool useDesktopScreen(char** argv) {
    const std::string file = std::string(argv[1]) + "/screen.json";
    std::FILE* out = std::fopen(file.c_str(), "w");
    if (!out) return false;
    const bool written = std::fputs(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1920, )"
                                    R"("height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})",
                                    out) >= 0;
    if (std::fclose(out) != 0 || !written) return false;
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QByteArray::fromStdString(file));
    return true;
}

int main(int argc, char** argv) {
    if (argc > 1 && !useDesktopScreen(argv)) {
        std::fprintf(stderr, "cannot write the screen's description in %s\n", argv[1]);
        return 2;
    }
    QApplication app(argc, argv);
    if (argc > 1) QFile::remove(QString::fromLocal8Bit(argv[1]) + QStringLiteral("/screen.json"));
    const auto year = benchYear(argc, argv, "bench_schedule <work folder> [records]", QStringLiteral("2024.sca"),
                                kAppointmentLayout, generate);
    if (!year) return 2;
    const long count = year->count;
    const QString path = year->path;
    setProgramFolder(QFileInfo(path).absolutePath());
    FixedClock clock;
    setClock(&clock);
    Silence silence;
    setSound(&silence);

    const double fileMb = double(QFile(path).size()) / 1e6;
    const QString word = QStringLiteral("Neri Paola");
    const QSize screen = QGuiApplication::primaryScreen()->size();
    std::printf("file: %ld deadlines, %.0f MB; screen %dx%d\n", count, fileMb, screen.width(), screen.height());
    const References refs = measureReferences(path, word);
    const auto [cat, grep] = refs;

    // From the click on the tile: the window shown, the year counted.
    printClicks(QFileInfo(path).absolutePath(), refs);

    // The start screen: the window opened from the menu counts the year.
    TfrmScadenzario window;
    const double countMs = bestMs(5, [&] { window.openedFromMenu(); });
    std::printf("start screen count (openedFromMenu): %.1f ms, imminent shown: %s, sound asked %d times\n", countMs,
                window.startScreen().btnOK->isEnabled() ? "yes" : "no", silence.played);
    printAgainstCat(countMs, refs, 1.5);

    // The imminent grid: fill and sort through the window, as OK opens it.
    qsizetype rows = 0;
    resetPeak();
    const long before = statusKb("VmRSS:");
    const double gridMs = bestMs(3, [&] {
        TfrmExpImminenti grid(kToday);
        grid.fill();
        rows = grid.grid().rowCount();
    });
    const double gridMb = double(statusKb("VmHWM:") - before) * 1024 / 1e6;
    std::printf("imminent grid fill and sort: %.1f ms, %lld rows\n", gridMs, static_cast<long long>(rows));
    std::printf("  %.2fx grep (limit 3) %s; %.2fx cat\n", gridMs / grep, verdict(gridMs <= 3 * grep), gridMs / cat);
    std::printf("  peak memory of the fill: %.0f MB, file %.0f MB (limit: below the file) %s\n", gridMb, fileMb,
                verdict(gridMb < fileMb));

    // The month grid of June, the largest of the calendar's grids.
    const double monthMs = bestMs(3, [&] {
        TfrmExpMensili grid(kToday);
        grid.fill();
        rows = grid.grid().rowCount();
    });
    std::printf("month grid fill and sort: %.1f ms, %lld rows; %.2fx grep, %.2fx cat\n", monthMs,
                static_cast<long long>(rows), monthMs / grep, monthMs / cat);

    // The schedule search through its window: the customer's name.
    size_t found = 0;
    const double searchMs = bestMs(3, [&] {
        TfrmTrovaScadenzario search(QStringLiteral("2024.sca"));
        search.findChild<QLineEdit*>(QStringLiteral("txtPagatore"))->setText(word);
        search.cmdCerca();
        found = search.entries().size();
    });
    std::printf("schedule search Pagatore~\"%s\": %.1f ms, %zu found\n", qPrintable(word), searchMs, found);
    std::printf("  %.2fx grep (limit 3) %s; %.2fx cat\n", searchMs / grep, verdict(searchMs <= 3 * grep),
                searchMs / cat);
    const double allMs = bestMs(2, [&] {
        TfrmTrovaScadenzario search(QStringLiteral("2024.sca"));
        search.cmdCerca();
        found = search.entries().size();
    });
    std::printf("schedule search, no criterion: %.1f ms, %zu lines\n", allMs, found);
    printAgainstCat(allMs, refs, 3);
    setClock(nullptr);
    setSound(nullptr);
    return 0;
}
