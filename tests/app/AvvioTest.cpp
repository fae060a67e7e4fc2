/*
 * Tests for the main menu and for start-up. They check that each tile shows its registered module
 * window and hides the menu, and that a tile with no window does nothing. They also cover the year
 * menus, head starts passed to windows, keyboard and accessibility behaviour, exit, the corner
 * dialogs, the help text and the manual. MenuTest builds the window set and the real module
 * windows before each test, and unregisters every tile and destroys the set afterwards. The
 * fixture's dialogs, termination and desktop members record what would otherwise reach the user or
 * end the program. The start-up tests watch the login's first paint to check which windows exist
 * by then.
 */
#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest/QTest>
#include <memory>

#include <gtest/gtest.h>

#include "app/Avvio.h"
#include "app/AvvioHelp.h"
#include "app/WindowSet.h"
#include "common/ui/window/Clickables.h"
#include "common/ui/window/Guida.h"
#include "common/ui/window/ModuleWindows.h"
#include "customers/Clienti.h"
#include "shell/Password.h"
#include "support/Fakes.h"
#include "support/TabStops.h"
#include "support/Widgets.h"

namespace qv::test {
namespace {

// The destructor loops over every tile, so each test must register its windows only under these
// eight tiles.
const ModuleTile kAllTiles[] = {ModuleTile::Clienti,      ModuleTile::Istruttori,   ModuleTile::Magazzino,
                                ModuleTile::Scadenzario,  ModuleTile::MenuChiamate, ModuleTile::MenuStatsTel,
                                ModuleTile::MenuRegistro, ModuleTile::MenuStats};

class MenuTest : public SeamTest {
protected:
    // The real module windows first, so that the fakes a test registers
    // replace them.
    MenuTest() {
        CreateWindowSet();
        EnsureModuleWindows();
    }
    // Unregistering comes first because the registered widgets are often locals of the test body.
    // They are already destroyed here, and the set must not be torn down while still pointing at
    // them.
    ~MenuTest() override {
        for (ModuleTile t : kAllTiles) unregisterModuleWindow(t);
        DestroyWindowSet();
    }
    void showMenu() {
        frmAvvio->showMenu();
        // ASSERT inside a helper returns only from the helper, so a test keeps running after an
        // exposure failure.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frmAvvio));
    }
};

// Each of the 16 controls is clicked in turn. The menu is shown again and every window hidden
// first, so visibility afterwards reflects only this click.
TEST_F(MenuTest, EveryTilePictureAndButtonShowsItsModuleAndHidesTheMenu) {
    const struct {
        const char* control;
        ModuleTile tile;
    } cases[] = {
        {"imgClienti", ModuleTile::Clienti},           {"btnClienti", ModuleTile::Clienti},
        {"imgOperatori", ModuleTile::Istruttori},      {"btnOperatori", ModuleTile::Istruttori},
        {"imgProdotti", ModuleTile::Magazzino},        {"btnProdotti", ModuleTile::Magazzino},
        {"imgScadenzario", ModuleTile::Scadenzario},   {"btnScadenzario", ModuleTile::Scadenzario},
        {"imgChiamate", ModuleTile::MenuChiamate},     {"btnChiamate", ModuleTile::MenuChiamate},
        {"imgStatTelefonate", ModuleTile::MenuStatsTel}, {"btnStatTelefonate", ModuleTile::MenuStatsTel},
        {"imgVendite", ModuleTile::MenuRegistro},      {"btnVendite", ModuleTile::MenuRegistro},
        {"imgStatProfitti", ModuleTile::MenuStats},    {"btnStatProfitti", ModuleTile::MenuStats},
    };
    // The map owns the fake windows for the whole test. The registrations hold raw pointers until
    // the fixture's destructor unregisters them.
    std::map<ModuleTile, std::unique_ptr<QWidget>> windows;
    std::map<ModuleTile, int> opened;
    for (ModuleTile t : kAllTiles) {
        windows[t] = std::make_unique<QWidget>();
        // The opener callback captures opened by reference and counts calls per tile.
        registerModuleWindow(t, windows[t].get(), [&opened, t] { ++opened[t]; });
    }
    for (const auto& c : cases) {
        showMenu();
        for (auto& [t, w] : windows) w->hide();
        auto* control = child<QAbstractButton>(*frmAvvio, c.control);
        ASSERT_NE(control, nullptr);
        EXPECT_FALSE(control->accessibleName().isEmpty()) << c.control;
        QTest::mouseClick(control, Qt::LeftButton);
        // After each click exactly one window is visible: the one for this control's tile.
        for (auto& [t, w] : windows) EXPECT_EQ(w->isVisible(), t == c.tile) << c.control;
        EXPECT_FALSE(frmAvvio->isVisible()) << c.control;
    }
    // Every tile appears twice in cases, once as a picture and once as a button, so each count
    // must be 2.
    for (ModuleTile t : kAllTiles) EXPECT_EQ(opened[t], 2) << "picture and button each ran the opener's call once";
    EXPECT_EQ(termination.calls, 0) << "hiding the menu never ends the program";
}

TEST_F(MenuTest, ATileWhoseModuleHasNoWindowDoesNothing) {
    unregisterModuleWindow(ModuleTile::Scadenzario);  // whether or not its module is written yet
    showMenu();
    QTest::mouseClick(frmAvvio->imgScadenzario, Qt::LeftButton);
    EXPECT_TRUE(frmAvvio->isVisible());
    EXPECT_TRUE(dialogs.messages.empty());
    // Lists the files ending in .sca in the folder that path() gives for an empty name; none may
    // exist.
    EXPECT_TRUE(QDir(path(QString())).entryList({QStringLiteral("*.sca")}, QDir::Files).isEmpty())
        << "no schedule year made";
}

// The calls tiles open the calls year menus, reset to the current year; each
// closes back to the main menu.
TEST_F(MenuTest, TheCallsTilesOpenTheirYearMenus) {
    for (const char* tile : {"imgChiamate", "imgStatTelefonate"}) {
        SCOPED_TRACE(tile);
        showMenu();
        QTest::mouseClick(child<QAbstractButton>(*frmAvvio, tile), Qt::LeftButton);
        QWidget* menu = nullptr;
        // The year menu is taken as the visible top-level widget other than the menu. If several
        // are visible, the last in the list wins.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w != frmAvvio) menu = w;
        }
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->objectName(), QString::fromLatin1(std::string_view(tile) == "imgChiamate" ? "frmMenuChiamate"
                                                                                                 : "frmMenuStatsTel"));
        EXPECT_EQ(child<QLineEdit>(*menu, "txtAnnoPreventivi")->text(), QStringLiteral("2024"));
        EXPECT_FALSE(frmAvvio->isVisible());
        // The year menu's exit must hide it and show the main menu again, ready for the next tile
        // in the loop.
        click(*menu, "imgEsci");
        EXPECT_FALSE(menu->isVisible());
        EXPECT_TRUE(frmAvvio->isVisible());
    }
}

// What a tile's click begins ahead goes to its window's opening when the
// window takes it; a window that does not opens as usual, and what was begun
// is dropped.
TEST_F(MenuTest, ATilesHeadStartGoesToTheWindowThatTakesIt) {
    // Begun counts its own destruction in gone, so the test sees the head start freed whether or
    // not a window took it.
    struct Begun : HeadStart {
        explicit Begun(int& gone) : gone_(gone) {}
        ~Begun() override { ++gone_; }
        int& gone_;
    };
    int begun = 0, gone = 0;
    setHeadStart(ModuleTile::Clienti, [&]() -> std::unique_ptr<HeadStart> {
        ++begun;
        return std::make_unique<Begun>(gone);
    });
    // The guard removes the head-start factory even when an assertion ends the test early, so
    // later tests start without it.
    const auto clear = qScopeGuard([] { setHeadStart(ModuleTile::Clienti, {}); });
    for (const bool takes : {true, false}) {
        SCOPED_TRACE(takes);
        QWidget card;
        int opened = 0, handed = 0;
        HeadStartOpening withHeadStart;
        // The window takes ownership through this callback. handed counts only a Begun, and the
        // pointer dies when the lambda returns.
        if (takes) withHeadStart = [&](std::unique_ptr<HeadStart> h) { handed += dynamic_cast<Begun*>(h.get()) != nullptr; };
        registerModuleWindow(ModuleTile::Clienti, &card, [&] { ++opened; }, withHeadStart);
        showMenu();
        // Counters are reset after showMenu, so only the click's own work is counted.
        begun = gone = 0;
        frmAvvio->imgClientiClick();
        // In both rounds the head start is made once and freed once. Only which opening runs
        // depends on takes.
        EXPECT_EQ(begun, 1);
        EXPECT_EQ(gone, 1);
        EXPECT_EQ(handed, takes ? 1 : 0);
        EXPECT_EQ(opened, takes ? 0 : 1);
        EXPECT_TRUE(card.isVisible());
        // The card is local to this round and is destroyed when the round ends, so its
        // registration is dropped before then.
        unregisterModuleWindow(ModuleTile::Clienti);
    }
}

TEST_F(MenuTest, AModuleWindowClosingBringsTheMenuBackAsItWas) {
    QWidget card;
    registerModuleWindow(ModuleTile::Clienti, &card);
    showMenu();
    frmAvvio->imgClientiClick();
    EXPECT_FALSE(frmAvvio->isVisible());
    // The menu must come back maximized, as it was shown.
    showMainMenu();  // what the card's close handler calls
    EXPECT_TRUE(frmAvvio->isVisible());
    EXPECT_TRUE(frmAvvio->isMaximized());
}

TEST_F(MenuTest, ReturnOnAFocusedTileOpensItsModule) {
    QWidget card;
    registerModuleWindow(ModuleTile::Clienti, &card);
    showMenu();
    // setFocus and the key click need the menu to be the active window; exposure alone is not
    // enough.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frmAvvio));
    frmAvvio->btnClienti->setFocus();
    QTest::keyClick(frmAvvio->btnClienti, Qt::Key_Return);
    EXPECT_TRUE(card.isVisible());
    EXPECT_FALSE(frmAvvio->isVisible());
}

// Tab stops once on each tile, on its caption, and on each corner: no two
// stops share a name.
TEST_F(MenuTest, EachTileIsOneTabStop) {
    showMenu();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frmAvvio));
    frmAvvio->btnClienti->setFocus();
    QStringList names;
    // Tab stops are walked starting from btnClienti. A picture fails the check when a button with
    // the same suffix exists, so each tile counts once, through its button.
    for (QWidget* stop : tabStops()) {
        names << spokenName(stop);
        EXPECT_FALSE(stop->objectName().startsWith(QStringLiteral("img")) &&
                     frmAvvio->findChild<QWidget*>(QStringLiteral("btn") + stop->objectName().mid(3)))
            << "a tile's picture is a stop: " << stop->objectName().toStdString();
    }
    // 8 tiles + 4 corners + the site = 13. After removeDuplicates the count must still be 13,
    // which proves all names are distinct.
    EXPECT_EQ(names.size(), 13) << "eight tiles, four corners and the site: " << names.join(" | ").toStdString();
    names.removeDuplicates();
    EXPECT_EQ(names.size(), 13);
}

// A tile is known by the caption it shows and described by its hint, as a
// card's button is; every stop has a name of its own. The menu opens on its
// first tile, and Tab reads it as it stands: the corners above the tiles
// first, the site and the corners below them last.
TEST_F(MenuTest, EachTileIsNamedByItsCaptionAndDescribedByItsHint) {
    showMenu();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frmAvvio));
    EXPECT_EQ(QApplication::focusWidget(), frmAvvio->btnClienti);
    // Tab order read from imgInfo: two corners, the eight tiles, then the site and the two lower
    // corners.
    EXPECT_EQ(tabOrderFrom(*frmAvvio, "imgInfo"),
              (QStringList{"imgInfo", "imgGuida", "btnClienti", "btnOperatori", "btnProdotti", "btnScadenzario",
                           "btnChiamate", "btnStatTelefonate", "btnVendite", "btnStatProfitti", "icoSito",
                           "imgCopyright", "imgEsci"}));
    const struct {
        QWidget* tile;
        const char* caption;
        const char* hint;
    } tiles[] = {
        {frmAvvio->btnClienti, "Clienti", "Apri l'anagrafica clienti."},
        {frmAvvio->btnOperatori, "Operatori", "Apri l'archivio di operatori e agenti."},
        {frmAvvio->btnProdotti, "Prodotti", "Apri il magazzino di prodotti e servizi."},
        {frmAvvio->btnScadenzario, "Scadenzario", "Apri lo scadenzario e gli appuntamenti."},
        {frmAvvio->btnChiamate, "Chiamate", "Apri il registro chiamate."},
        {frmAvvio->btnStatTelefonate, "Statistiche chiamate", "Apri i grafici delle chiamate mensili."},
        {frmAvvio->btnVendite, "Vendite", "Apri il registro vendite e il riepilogo profitti."},
        {frmAvvio->btnStatProfitti, "Statistiche entrate", "Apri i grafici delle entrate mensili."},
    };
    for (const auto& t : tiles) {
        // The accessible name must come from the tile's caption and the description from its hint.
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(t.tile);
        ASSERT_TRUE(spoken);
        EXPECT_EQ(spoken->text(QAccessible::Name).toStdString(), t.caption);
        EXPECT_EQ(spoken->text(QAccessible::Description).toStdString(), t.hint);
    }
    frmAvvio->btnClienti->setFocus();
    // ExpectEveryTabStopNamed walks the stops from the focus set just above.
    ExpectEveryTabStopNamed();
}

TEST_F(MenuTest, ExitAndClosingEndTheProgramWithoutAQuestion) {
    showMenu();
    QTest::mouseClick(frmAvvio->imgEsci, Qt::LeftButton);
    // Each end request is counted instead of ending the run: one from imgEsci and one from close.
    EXPECT_EQ(termination.calls, 1);
    frmAvvio->close();
    EXPECT_EQ(termination.calls, 2);
    EXPECT_TRUE(dialogs.confirmations.isEmpty());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(MenuTest, CornersOpenInformationCreditsHelpAndTheSite) {
    showMenu();
    // The three scripts are used in order by the three modal dialogs opened below. Each returns 0
    // to close its dialog at once, and the third inspects the help viewer.
    dialogs.modalScripts.push_back([](QDialog&) { return 0; });
    dialogs.modalScripts.push_back([](QDialog&) { return 0; });
    dialogs.modalScripts.push_back([](QDialog& d) {
        auto* viewer = qobject_cast<TfrmGuida*>(&d);
        EXPECT_NE(viewer, nullptr);
        if (!viewer) return 0;
        EXPECT_EQ(viewer->lblTitolo->text(), QStringLiteral("Uno sguardo a Quorvane 3.0."));
        // The viewer shows the 82 help paragraphs separated by blank lines.
        EXPECT_EQ(viewer->txtGuida->toPlainText().split(QStringLiteral("\n\n")).size(), 82);
        return 0;
    });
    QTest::mouseClick(frmAvvio->imgInfo, Qt::LeftButton);
    QTest::mouseClick(frmAvvio->imgCopyright, Qt::LeftButton);
    QTest::mouseClick(frmAvvio->imgGuida, Qt::LeftButton);
    // modalsRun records each modal dialog's object name in the order it ran.
    EXPECT_EQ(dialogs.modalsRun, (QStringList{QStringLiteral("frmInfo"), QStringLiteral("frmSplash"),
                                              QStringLiteral("frmGuida")}));
    QTest::mouseClick(frmAvvio->icoSito, Qt::LeftButton);
    // The site goes to the desktop fake and leaves the menu open with its caption unchanged.
    EXPECT_EQ(desktop.opened, QStringList{QStringLiteral("https://www.quorvane.example")});
    EXPECT_TRUE(frmAvvio->isVisible());
    EXPECT_EQ(frmAvvio->windowTitle(), QStringLiteral(" Quorvane 3.0"));
}

// 82 paragraphs joined by CRLF pairs give 81 separators, and no paragraph may hold a line break of
// its own.
TEST(MenuHelp, EightyTwoParagraphsJoinedByCrLfCrLf) {
    const HelpTopic& help = AvvioHelp();
    EXPECT_EQ(help.title, QStringLiteral("Uno sguardo a Quorvane 3.0."));
    ASSERT_EQ(help.paragraphs.size(), 82);
    for (const QString& p : help.paragraphs) EXPECT_FALSE(p.contains(QLatin1Char('\n'))) << p.toStdString();
    EXPECT_EQ(help.text().count(QStringLiteral("\r\n\r\n")), 81);
    EXPECT_TRUE(help.paragraphs[78].contains(QStringLiteral("vorticelampone")));
}

TEST_F(MenuTest, TheRightPasswordShowsTheMenu) {
    QFile store(path(QStringLiteral("unins000.dll")));
    ASSERT_TRUE(store.open(QIODevice::WriteOnly));
    // The store is written before showLogin, so the login has a stored value to check the typed
    // text against.
    store.write("[Accesso]\r\nValore=E30E4D7FB66EB76FDCBE5964D4E2\r\n");
    store.close();
    frmPassword->showLogin();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frmPassword));
    typeText(frmPassword->txtPassword, QStringLiteral("vorticelampone"));
    QTest::keyClick(frmPassword->txtPassword, Qt::Key_Return);
    EXPECT_TRUE(frmAvvio->isVisible());
    EXPECT_FALSE(frmPassword->isVisible());
}

// Records which windows existed when the watched window was first painted.
class FirstPaint : public QObject {
public:
    bool painted = false;
    bool cardExisted = false;
    bool menuExisted = false;
    bool changeExisted = false;
    // Only the first paint is recorded. The filter returns false, so the paint itself still goes
    // ahead.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            cardExisted = frmClienti != nullptr;
            menuExisted = frmAvvio != nullptr;
            changeExisted = frmCambiaPassword != nullptr;
        }
        return false;
    }
};

TEST_F(SeamTest, StartUpInAnEmptyFolderShowsOnlyTheLoginThenBuildsTheModulesAndTouchesNoFile) {
    StartProgram();
    FirstPaint probe;
    // The filter goes on right after StartProgram, before the login's first paint, which the probe
    // must catch.
    frmPassword->installEventFilter(&probe);
    EXPECT_TRUE(QTest::qWaitForWindowActive(frmPassword));
    EXPECT_TRUE(frmPassword->txtPassword->hasFocus());
    // Waits up to 60 s for the module windows to be built without any click.
    EXPECT_TRUE(QTest::qWaitFor([] { return frmClienti != nullptr; }, 60000)) << "built after the login, unasked";
    EXPECT_TRUE(probe.painted);
    EXPECT_FALSE(probe.cardExisted) << "the login is painted before any module window is built";
    EXPECT_FALSE(probe.menuExisted || probe.changeExisted) << "and before the menu and the password change window";
    ASSERT_NE(frmAvvio, nullptr);
    ASSERT_NE(frmCambiaPassword, nullptr);
    EXPECT_FALSE(frmAvvio->isVisible());
    EXPECT_FALSE(frmClienti->isVisible());
    // The folder must still hold no entry at all, hidden ones included: start-up writes nothing.
    EXPECT_TRUE(QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    DestroyWindowSet();
    // DestroyWindowSet must clear both the global pointer and the tile's registration.
    EXPECT_EQ(frmClienti, nullptr);
    EXPECT_EQ(moduleWindow(ModuleTile::Clienti), nullptr);
}

TEST_F(SeamTest, TheMenuShownBeforeTheLoginIsPaintedBuildsTheWindowsOnce) {
    CreateWindowSet();
    EXPECT_EQ(frmClienti, nullptr) << "nothing painted yet";
    showMainMenu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frmAvvio));
    // The click builds the module windows on demand, before any login paint has queued their
    // creation.
    frmAvvio->imgClientiClick();
    ASSERT_NE(frmClienti, nullptr);
    TfrmClienti* card = frmClienti;
    EXPECT_TRUE(card->isVisible());
    EXPECT_FALSE(frmAvvio->isVisible());
    // The creation queued by the login's first paint finds them built.
    frmPassword->showLogin();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frmPassword));
    // The short wait lets the creation queued by the login's paint run. The card pointer must not
    // change afterwards.
    QTest::qWait(50);
    EnsureModuleWindows();
    EXPECT_EQ(frmClienti, card);
    EXPECT_EQ(moduleWindow(ModuleTile::Clienti)->window, card);
    DestroyWindowSet();
}

TEST(Manual, TheBuildWritesGuidaPdfFromTheHelpTexts) {
    const QString pdf = qEnvironmentVariable("QV_PROGRAM_DIR") + QStringLiteral("/Guida.pdf");
    QProcess text;
    // The "-" argument makes pdftotext write to standard output, which is read below.
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    ASSERT_EQ(text.exitCode(), 0) << pdf.toStdString();
    // Page numbers left out and the lines joined with single blanks: the
    // wrapping and the pages are the PDF's business.
    QStringList lines;
    for (const QString& line : QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        // Lines are simplified and form feeds removed. Any line that parses as an integer is taken
        // as a page number and dropped, while an empty line fails toInt and is kept; the final
        // simplified() then squeezes the blanks it leaves.
        const QString t = line.simplified().remove(QLatin1Char('\f'));
        bool number = false;
        t.toInt(&number);
        if (!number) lines << t;
    }
    const QString all = lines.join(QLatin1Char(' ')).simplified();
    EXPECT_TRUE(all.startsWith(QStringLiteral("Quorvane 3.0 Guida all'utilizzo del software")));
    EXPECT_TRUE(all.contains(AvvioHelp().title));
    // Paragraphs are simplified too, so their spacing matches the joined text.
    for (const QString& p : AvvioHelp().paragraphs) EXPECT_TRUE(all.contains(p.simplified())) << p.toStdString();
}

}  // namespace
}  // namespace qv::test
