// The schedule over a generated year of deadlines, against grep -c over the
// same file in the same run (warm cache), and cat FILE > /dev/null beside it:
//   from the click on the menu's tile to the start screen's count on the
//   screen, with the real sound: the first click after start-up and the
//   later ones (median of 5), the window made at start-up as the program has
//   it, and the window made by the click       vs  cat: at most 1.5x each
//   start screen count (opening from the menu)  vs  cat: at most 1.5x
//   imminent grid fill and sort (the window)     vs  grep -c: at most 3x, memory below the file size
//   schedule search, one criterion (the window)  vs  grep -c for the same name: at most 3x
//   schedule search, no criterion (the window)   vs  cat: at most 3x
// bench_schedule <work folder> [records]
// Under X11 (run.sh starts an Xvfb where there is one) "on the screen" is
// read back from the X server; on the offscreen platform it is the paint,
// which that platform's flush follows at once (no server to wait for).
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#if QV_BENCH_X11
#include <xcb/xcb.h>
#endif

#include "../Measure.h"
#include "app/Avvio.h"
#include "app/WindowSet.h"
#include "../Reference.h"
#include "../YearlyRecords.h"

#include "common/platform/Clock.h"
#include "common/platform/ProgramFolder.h"
#include "common/records/AppointmentRecord.h"
#include "common/records/RecordBuffer.h"
#include "common/reports/SpreadsheetGrid.h"
#include "common/text/Months.h"
#include "common/ui/media/Sound.h"
#include "common/ui/window/ImageButton.h"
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

// When the count's sign, red, reaches the screen, timed from a start. Under
// X11 it is read back from the X server, on a connection and a thread of
// their own, from the sign's first paint on: the picture may still wait
// before it is sent. On the offscreen platform the flush follows the paint
// at once: the paint is the time.
class SignOnScreen : public QObject {
public:
    SignOnScreen() {
#if QV_BENCH_X11
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            connection_ = xcb_connect(nullptr, nullptr);
            if (xcb_connection_has_error(connection_)) {
                xcb_disconnect(connection_);
                connection_ = nullptr;
            } else {
                watcher_ = std::thread([this] { watch(); });
            }
        }
#endif
    }
    ~SignOnScreen() override {
        quit_ = true;
        if (watcher_.joinable()) watcher_.join();
#if QV_BENCH_X11
        if (connection_) xcb_disconnect(connection_);
#endif
    }
    bool readBack() const { return watcher_.joinable(); }
    // Times from now.
    void start() {
        window_ = 0;
        seen_ = -1;
        start_ = now();
    }
    double ms() const {
        const qint64 seen = seen_;
        return seen < 0 ? -1 : double(seen - start_) / 1e6;
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || seen_ >= 0) return false;
        auto* sign = static_cast<QWidget*>(watched);
        if (!readBack()) {
            seen_ = now();
            return false;
        }
        // A patch of the card's colour, left of its glyph, where it is painted
        // now (a window that grows to the screen paints it again elsewhere).
        const QPoint at = sign->mapTo(sign->window(), QPoint(20, 40));
        x_ = at.x();
        y_ = at.y();
        window_ = quint32(sign->window()->winId());
        return false;
    }

private:
#if QV_BENCH_X11
    void watch() {
        constexpr int kSide = 8;
        while (!quit_) {
            const quint32 window = window_;
            if (window == 0 || seen_ >= 0) {
                std::this_thread::sleep_for(std::chrono::microseconds(100));
                continue;
            }
            const auto cookie = xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, qint16(x_.load()),
                                              qint16(y_.load()), kSide, kSide, ~0u);
            xcb_get_image_reply_t* reply = xcb_get_image_reply(connection_, cookie, nullptr);
            if (reply && xcb_get_image_data_length(reply) >= kSide * kSide * 4) {
                const auto* pixels = reinterpret_cast<const quint32*>(xcb_get_image_data(reply));
                int red = 0;
                for (int i = 0; i < kSide * kSide; ++i) {
                    const int r = (pixels[i] >> 16) & 0xFF, g = (pixels[i] >> 8) & 0xFF, b = pixels[i] & 0xFF;
                    red += r > 0x90 && r > g + 0x40 && r > b + 0x40;
                }
                if (red > kSide * kSide / 2) seen_ = now();
            }
            std::free(reply);
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }
    xcb_connection_t* connection_ = nullptr;
#else
    void watch() {}
#endif
    static qint64 now() {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    std::thread watcher_;
    std::atomic<bool> quit_ = false;
    std::atomic<quint32> window_ = 0;
    std::atomic<int> x_ = 0, y_ = 0;
    std::atomic<qint64> start_ = 0, seen_ = -1;
};

// The real sound, with the time it was first asked to play.
class TimedSound : public Sound {
public:
    TimedSound(Sound& real, const QElapsedTimer& since) : real_(real), since_(since) {}
    double playedMs = -1;
    void prepare(const QString& path) override { real_.prepare(path); }
    void play(const QString& path) override {
        if (playedMs < 0) playedMs = double(since_.nsecsElapsed()) / 1e6;
        real_.play(path);
    }
    void stop() override { real_.stop(); }

private:
    Sound& real_;
    const QElapsedTimer& since_;
};

// The events handled for a while, as a person's pause would leave them;
// the longest the program took to handle them at one turn, in ms.
double turnEvents(int ms) {
    QElapsedTimer t, turn;
    t.start();
    double longest = 0;
    while (t.elapsed() < ms) {
        turn.start();
        QApplication::processEvents(QEventLoop::AllEvents, 1);
        longest = std::max(longest, double(turn.nsecsElapsed()) / 1e6);
    }
    return longest;
}

struct Clicks {
    double first = -1;      // the first click
    double later = -1;      // the median of the next five
    double soundAfter = 0;  // how long after its count was on the screen the first click's sound was asked for
    bool shown = true;
};

// The main menu's schedule tile clicked, with the real sound and its chime
// in the program folder; timed to the sign that announces imminent
// deadlines being on the screen. The menu is shown as after the login, gets
// what the program gives it once painted, and is left for a second, as a
// person takes to reach the tile. `madeBefore`: the window was made hidden
// before the click and never shown, as the program has it at the first click
// after the login (it makes the module windows once the login is painted);
// otherwise the click makes it (the case of a click before that). The window
// is freed after each click, so that each click finds it as the first one
// does; only the first also starts the sound's output.
Clicks clickToCount(const QString& folder, bool madeBefore, SignOnScreen& onScreen, QElapsedTimer& since) {
    QFile::remove(folder + QStringLiteral("/Avviso.mp3"));
    QFile::copy(QStringLiteral(QV_CHIME_FILE), folder + QStringLiteral("/Avviso.mp3"));
    Sound& before = sound();
    setSound(nullptr);
    TimedSound timed(sound(), since);
    setSound(&timed);
    auto make = [&onScreen] {
        if (frmScadenzario) return;
        CreateScadenzarioWindow();
        frmScadenzario->startScreen().imgPresenti->installEventFilter(&onScreen);
    };
    setModuleWindowsMaker(make);
    SetTileHeadStarts();
    TfrmAvvio menu;
    menu.showMenu();
    QElapsedTimer showing;
    showing.start();
    while (!menu.windowHandle()->isExposed() && showing.elapsed() < 60000) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    // What the program does once the menu is painted.
    AfterMainMenuPainted();
    std::printf("  the menu, for a second after its paint (the sound getting ready): the longest turn of its "
                "event loop %.1f ms\n",
                turnEvents(1000));
    Clicks clicks;
    std::vector<double> later;
    for (int i = 0; i < 6; ++i) {
        if (madeBefore) {
            make();
            QApplication::processEvents();
        }
        timed.playedMs = -1;
        since.restart();
        onScreen.start();
        menu.imgScadenzarioClick();
        // Until the sign is on the screen and its sound asked for.
        while ((onScreen.ms() < 0 || timed.playedMs < 0) && since.elapsed() < 60000) {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        clicks.shown = clicks.shown && onScreen.ms() >= 0;
        if (i == 0) {
            clicks.first = onScreen.ms();
            clicks.soundAfter = timed.playedMs - onScreen.ms();  // both from the click
        } else {
            later.push_back(onScreen.ms());
        }
        DestroyScadenzarioWindow();
        turnEvents(200);
    }
    setModuleWindowsMaker({});
    setHeadStart(ModuleTile::Scadenzario, {});
    setSound(&before);
    std::sort(later.begin(), later.end());
    clicks.later = later[later.size() / 2];
    return clicks;
}

// Both cases of the click, each against its limit.
void printClicks(const QString& folder, const References& refs) {
    QElapsedTimer since;
    since.start();
    SignOnScreen onScreen;
    std::printf("the count on the screen: %s\n",
                onScreen.readBack() ? "read back from the X server (X11)"
                                    : "the offscreen platform's flush (at the paint; no X server to wait for)");
    for (const bool madeBefore : {true, false}) {
        const Clicks c = clickToCount(folder, madeBefore, onScreen, since);
        std::printf("from the tile's click to the start screen's count on the screen (%s), count shown: %s\n",
                    madeBefore ? "window made at start-up, first shown" : "window made by the click",
                    c.shown ? "yes" : "no");
        std::printf("  the first click%s: %.1f ms; its sound asked for %.1f ms after the count was read back\n",
                    madeBefore ? " after start-up" : " of this case", c.first, c.soundAfter);
        printAgainstCat(c.first, refs, 1.5);
        std::printf("  later clicks (median of 5): %.1f ms\n", c.later);
        printAgainstCat(c.later, refs, 1.5);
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
    // Under X11 the screen is the server's (run.sh gives the Xvfb 1920 x 1080).
    const bool x11 = qgetenv("QT_QPA_PLATFORM") == "xcb";
    if (argc > 1 && !x11 && !useDesktopScreen(argv)) {
        std::fprintf(stderr, "cannot write the screen's description in %s\n", argv[1]);
        return 2;
    }
    QApplication app(argc, argv);
    if (argc > 1 && !x11) QFile::remove(QString::fromLocal8Bit(argv[1]) + QStringLiteral("/screen.json"));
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
    turnEvents(100);  // the sound is asked for once the count is on the screen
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
