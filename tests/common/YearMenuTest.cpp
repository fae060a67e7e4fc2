// The year menu on a configuration of its own: a register box that closes
// the menu towards its window, a chart box that opens over the menu, and a
// box without a year.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include "common/ui/card/YearMenu.h"
#include "common/ui/window/ModuleWindows.h"
#include "support/Fakes.h"
#include "support/Widgets.h"

namespace qv::test {
namespace {

// Builds one menu with three boxes. Plain lists record which boxes opened with which year and
// which closing actions ran, and a counter records showings of the main menu.
class YearMenuTest : public SeamTest {
protected:
    YearMenuTest() {
        // The shower is swapped for a counter; the destructor clears it so no other test keeps a
        // call into this fixture.
        setMainMenuShower([this] { ++mainMenuShown; });
        // Static so the pointer stored in the config still points at live data for as long as the
        // menu exists.
        static const HelpTopic help{QStringLiteral("Prova."), {QStringLiteral("Uno."), QStringLiteral("Due.")}};
        YearMenuConfig c;
        c.objectName = QStringLiteral("frmMenuProva");
        c.caption = QStringLiteral(" Prova");
        c.info = QStringLiteral("Informazioni.");
        c.pictureName = QStringLiteral("imgProva");
        c.help = &help;
        c.hiddenLabels = {QStringLiteral("lblFile")};
        // The first box has a year and a marker, the second a year and no marker, the third a
        // marker and no year field.
        c.boxes = {
            {.headingName = "intAnnoRegistro", .heading = "Registro:", .yearCaptionName = "titAnnoRegistro",
             .yearFieldName = "txtAnnoRegistro", .openName = "btnApriRegistro",
             .open = [this](YearMenuWindow&, const QString& year) { opened << QStringLiteral("registro ") + year; },
             .marker = "registro", .showOnClose = [this] { shown << QStringLiteral("registro"); }},
            {.headingName = "intAnnoGrafico", .heading = "Grafico:", .yearCaptionName = "titAnnoGrafico",
             .yearFieldName = "txtAnnoGrafico", .openName = "btnApriGrafico", .openCaption = "Visualizza",
             .open = [this](YearMenuWindow& menu,
                            const QString& year) {
                 // Writes the year into the hidden label, which shows the box was handed the menu
                 // window it belongs to.
                 menu.hiddenLabel(QStringLiteral("lblFile"))->setText(year);
                 opened << QStringLiteral("grafico ") + year;
             }},
            {.headingName = "intProfitti", .heading = "Profitti:", .openName = "btnApriProfitti",
             .open = [this](YearMenuWindow&, const QString& year) { opened << QStringLiteral("profitti ") + year; },
             .marker = "stat_profitti", .showOnClose = [this] { shown << QStringLiteral("profitti"); }},
        };
        menu = std::make_unique<YearMenuWindow>(c);
        // Registering under the tile is what lets openFromMainMenu find this window through
        // moduleWindow.
        menu->registerUnder(ModuleTile::MenuChiamate);
    }
    ~YearMenuTest() override { setMainMenuShower({}); }

    // As the main menu's tile does.
    void openFromMainMenu() {
        // Goes through the registered module window as the main menu does, then requires the menu
        // to end up shown and active.
        const ModuleWindow* m = moduleWindow(ModuleTile::MenuChiamate);
        ASSERT_TRUE(m);
        m->openedFromMenu();
        ASSERT_TRUE(showActive(*menu));
    }

    int mainMenuShown = 0;
    QStringList opened;
    QStringList shown;
    std::unique_ptr<YearMenuWindow> menu;
};

TEST_F(YearMenuTest, EveryShowingPutsTheCurrentYearAndTheMarkerBack) {
    openFromMainMenu();
    EXPECT_EQ(menu->yearField(0)->text(), QStringLiteral("2024"));
    EXPECT_EQ(menu->yearField(1)->text(), QStringLiteral("2024"));
    EXPECT_EQ(menu->lblMemory()->text(), QStringLiteral("avvio"));
    EXPECT_TRUE(menu->yearField(0)->hasFocus());
    // Digits only, four at most; Return goes to the open button without pressing it.
    menu->yearField(0)->clear();
    // The letter is refused and input stops at four digits, so typing 2, 0, a, 1, 3, 5 leaves
    // 2013.
    QTest::keyClicks(menu->yearField(0), "20a135");
    EXPECT_EQ(menu->yearField(0)->text(), QStringLiteral("2013"));
    QTest::keyClick(menu->yearField(0), Qt::Key_Return);
    EXPECT_TRUE(menu->openButton(0)->hasFocus());
    EXPECT_TRUE(opened.isEmpty());

    menu->openButton(0)->click();
    EXPECT_EQ(opened, QStringList{"registro 2013"});
    clock.current = QDateTime(QDate(2031, 1, 1), QTime(0, 0));
    // Showing the menu again after a typed year and a clock change refills the field with the new
    // current year and resets the marker.
    openFromMainMenu();
    EXPECT_EQ(menu->yearField(0)->text(), QStringLiteral("2031"));
    EXPECT_EQ(menu->lblMemory()->text(), QStringLiteral("avvio"));
}

TEST_F(YearMenuTest, OnlyFourDigitsOpenAYear) {
    struct Case {
        const char* typed;
        bool opens;
    };
    // A paste gets past the key rule: letters and blanks are refused too.
    const Case cases[] = {{"202", false}, {"", false},     {"2O24", false}, {" 202", false},
                          {"202 ", false}, {"0000", true}, {"2014", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        openFromMainMenu();
        opened.clear();
        shown.clear();
        dialogs.messages.clear();
        // setText gets past the key filter as a paste would, so the open button's own four-digit
        // check decides.
        menu->yearField(0)->setText(QString::fromLatin1(c.typed));
        // Focus starts on the button so a refused year can be seen handing focus back to the
        // field.
        menu->openButton(0)->setFocus();
        menu->openButton(0)->click();
        if (c.opens) {
            EXPECT_TRUE(dialogs.messages.empty());
            EXPECT_EQ(opened, QStringList{QStringLiteral("registro ") + QString::fromLatin1(c.typed)});
            EXPECT_EQ(menu->lblMemory()->text(), QStringLiteral("registro"));
            EXPECT_FALSE(menu->isVisible());
            EXPECT_EQ(shown, QStringList{"registro"});
        } else {
            EXPECT_EQ(dialogs.messages,
                      (std::vector<Message>{{MessageKind::Warning,
                                             "Attenzione: indicare l'anno solare utilizzando quattro cifre."}}));
            EXPECT_TRUE(opened.isEmpty());
            EXPECT_TRUE(menu->isVisible());
            EXPECT_TRUE(menu->yearField(0)->hasFocus());
        }
    }
    // No case returned to the main menu, since a marked box's close runs its own closing action
    // instead.
    EXPECT_EQ(mainMenuShown, 0);
}

TEST_F(YearMenuTest, ClosingGoesWhereTheMarkerSays) {
    openFromMainMenu();
    // With the start marker still in place, closing shows the main menu once.
    click(*menu, "imgEsci");
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(mainMenuShown, 1);

    // A box without a marker opens over the menu, which stays; closing it
    // later still goes to the main menu.
    openFromMainMenu();
    menu->yearField(1)->setText(QStringLiteral("2015"));
    click(*menu, "btnApriGrafico");
    EXPECT_EQ(opened, QStringList{"grafico 2015"});
    EXPECT_EQ(menu->hiddenLabel(QStringLiteral("lblFile"))->text(), QStringLiteral("2015"));
    EXPECT_TRUE(menu->isVisible());
    // The typed year survives because the menu stayed open and was not shown again.
    EXPECT_EQ(menu->yearField(1)->text(), QStringLiteral("2015"));
    menu->close();
    EXPECT_EQ(mainMenuShown, 2);
    EXPECT_TRUE(shown.isEmpty());

    // A box without a year opens whatever the year fields hold.
    openFromMainMenu();
    menu->yearField(0)->clear();
    click(*menu, "btnApriProfitti");
    EXPECT_TRUE(dialogs.messages.empty());
    // The box with no year gets an empty year and no warning, even with the first field empty.
    EXPECT_EQ(opened.last(), QStringLiteral("profitti "));
    EXPECT_EQ(shown, QStringList{"profitti"});

    // Any other marker: the menu closes and shows nothing.
    openFromMainMenu();
    // Markers are compared exactly: "Registro" is not "registro", so neither the main menu nor a
    // box's window is shown.
    menu->lblMemory()->setText(QStringLiteral("Registro"));
    menu->close();
    EXPECT_EQ(mainMenuShown, 2);
    EXPECT_EQ(shown, QStringList{"profitti"});
}

TEST_F(YearMenuTest, HelpShowsTheMenusTopic) {
    openFromMainMenu();
    // The expected dialog is set up before the click that runs it modally.
    expectDialog(dialogs, QStringLiteral("frmGuida"), [](QDialog& d) {
        EXPECT_EQ(child<QLabel>(d, "lblTitolo")->text(), QStringLiteral("Prova."));
    });
    click(*menu, "imgGuida");
    EXPECT_EQ(dialogs.modalsRun, QStringList{"frmGuida"});
}

}  // namespace
}  // namespace qv::test
