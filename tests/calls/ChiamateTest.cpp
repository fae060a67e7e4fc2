// The calls card as a person uses it: opened from the year menu, customers
// imported, calls saved, duplicated, browsed, e-mailed, printed.
#include <QFile>
#include <QPushButton>

#include "CallsFixture.h"
#include "calls/StampaChiamata.h"
#include "common/records/CustomerRecord.h"
#include "common/ui/card/Picks.h"
#include "common/ui/card/RegisterCard.h"
#include "support/FakePrinting.h"

namespace qv::test {
namespace {

// Every test here starts with no calls file and with the main menu count at zero.
class ChiamateTest : public CallsFixture {};

TEST_F(ChiamateTest, TheYearMenuOpensTheCardOverTheYearsFile) {
    openYear(QStringLiteral("2013"));
    EXPECT_EQ(card().windowTitle(), QStringLiteral(" Quorvane 3.0 - Registro chiamate anno 2013"));
    EXPECT_EQ(text(call::AnnoRit), QStringLiteral("2013"));
    EXPECT_EQ(card().file(), path(QStringLiteral("2013.tel")));
    // The card already points at the year's file, but opening the year does not create it.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("2013.tel")))) << "the first read or write creates it";
    EXPECT_TRUE(card().isVisible());
    EXPECT_FALSE(frmMenuChiamate->isVisible());
    // A new card dated now, whatever the year opened.
    EXPECT_EQ(text(call::GiornoRit), QStringLiteral("05"));
    // The head comes from the test clock, not from the year opened: the day and minutes are
    // zero-padded to two digits and the month is written as its Italian name.
    EXPECT_EQ(text(call::MeseRit), QStringLiteral("Marzo"));
    EXPECT_EQ(text(call::OreRit), QStringLiteral("14"));
    EXPECT_EQ(text(call::MinutiRit), QStringLiteral("05"));

    // A show from elsewhere keeps the typing; the year menu starts anew.
    setText(call::Oggetto, QStringLiteral("Preventivo"));
    // Hiding and showing the card does not reset it. Only the year menu's Apri starts a fresh
    // card.
    card().hide();
    card().show();
    EXPECT_EQ(text(call::Oggetto), QStringLiteral("Preventivo"));
    // A three-digit year is refused with a warning before the card changes, so the card keeps the
    // 2013 file.
    openYear(QStringLiteral("201"));
    EXPECT_EQ(dialogs.last(), (Message{MessageKind::Warning, kYearDigitsWarning}));
    EXPECT_EQ(card().file(), path(QStringLiteral("2013.tel"))) << "the card keeps its year";
    // Closing the year menu shows the main menu once, as counted by the fixture's shower.
    frmMenuChiamate->close();
    EXPECT_EQ(mainMenuShown, 1);
    // A valid year from the menu clears what was typed and takes the new year.
    openYear(QStringLiteral("2014"));
    EXPECT_EQ(text(call::Oggetto), QString());
    EXPECT_EQ(text(call::AnnoRit), QStringLiteral("2014"));

    // Closing the card goes back to the main menu, not to the year menu.
    card().close();
    // The count reaches 2 only because the card returns to the main menu itself.
    EXPECT_EQ(mainMenuShown, 2);
    EXPECT_FALSE(frmMenuChiamate->isVisible());
}

TEST_F(ChiamateTest, TheCustomerPickerFillsTheCustomersFieldsOnly) {
    openYear(QStringLiteral("2024"));
    QStringList asked;
    // The picker records the marker it is asked with and hands back a customer straight away. The
    // customer has a 50-character name and a note, which must not reach the card.
    PickerOpeners::registerTarget(PickerWindow::TrovaClienti, [&](const PickerRequest& request) {
        asked << request.marker;
        RecordBuffer customer(kCustomerLayout);
        customer.setText(customer::Cliente, QString(50, QLatin1Char('R')));
        customer.setText(customer::CodFisc, QStringLiteral("RSSMRA80A01H501U"));
        customer.setText(customer::Zona, QStringLiteral("Nord"));
        customer.setText(customer::Email, QStringLiteral("rossi@example.it"));
        customer.setText(customer::TelCel, QStringLiteral("333 1234567"));
        customer.setText(customer::Recapito, QStringLiteral("0543 123456"));
        customer.setText(customer::Note, QStringLiteral("non copiata"));
        CustomerPickTargets::handBack(request.marker, {customer, 4});
    });
    setText(call::Oggetto, QStringLiteral("Offerta"));
    card().form().button(QStringLiteral("impCliente"))->click();
    // The picker is removed so later clicks in this test reach no picker.
    PickerOpeners::unregisterTarget(PickerWindow::TrovaClienti);
    // The card asks with the marker "chiamate" and nothing else.
    EXPECT_EQ(asked, QStringList{"chiamate"});
    EXPECT_EQ(text(call::Cliente), QString(50, QLatin1Char('R')));
    EXPECT_EQ(text(call::CodFisc), QStringLiteral("RSSMRA80A01H501U"));
    EXPECT_EQ(text(call::Zona), QStringLiteral("Nord"));
    EXPECT_EQ(text(call::Email), QStringLiteral("rossi@example.it"));
    EXPECT_EQ(text(call::TelCel), QStringLiteral("333 1234567"));
    EXPECT_EQ(text(call::Recapito), QStringLiteral("0543 123456"));
    // Only the customer's fields are copied: the note stays empty and the subject stays as typed.
    // The card is not saved by the pick, so its position stays blank.
    EXPECT_EQ(text(call::Note), QString());
    EXPECT_EQ(text(call::Oggetto), QStringLiteral("Offerta"));
    EXPECT_EQ(card().position()->text(), QString());

    // A longer name set by another window is cut to its field by the save.
    setText(call::Cliente, QString(60, QLatin1Char('R')));
    card().commands().save->click();
    const RecordBuffer stored = storedRecord(QStringLiteral("2024.tel"), kCallLayout, 1);
    EXPECT_EQ(stored.text(call::Cliente), QString(50, QLatin1Char('R')));
}

TEST_F(ChiamateTest, SaveAppendsThenOverwritesAndNewKeepsTheYear) {
    openYear(QStringLiteral("2024"));
    // The spaces around the subject are trimmed on save; record 1 holds "Proposta".
    setText(call::Oggetto, QStringLiteral(" Proposta "));
    setText(call::Cliente, QStringLiteral("Rossi Mario"));
    setText(call::Zona, QStringLiteral("Z"));
    setText(call::Recapito, QStringLiteral("R"));
    setText(call::TelCel, QStringLiteral("T"));
    setText(call::Durata, QStringLiteral("10 minuti primi"));
    // The first save of a new card appends a record and shows the saved message. The position
    // becomes 1.
    card().commands().save->click();
    EXPECT_EQ(dialogs.last(), (Message{MessageKind::Information, kSavedMessage}));
    EXPECT_EQ(card().position()->text(), QStringLiteral("1"));
    const QByteArray bytes = fileBytes(QStringLiteral("2024.tel"));
    // One record makes the file exactly 1512 bytes long. The overwrite below keeps that size.
    ASSERT_EQ(bytes.size(), 1512);
    // The stored order is zone, preferred contact, mobile.
    EXPECT_EQ(bytes.mid(956, 2), QByteArray("\x01Z", 2));
    EXPECT_EQ(bytes.mid(1007, 2), QByteArray("\x01R", 2));
    EXPECT_EQ(bytes.mid(1058, 2), QByteArray("\x01T", 2));
    const RecordBuffer stored = storedRecord(QStringLiteral("2024.tel"), kCallLayout, 1);
    // The stored head is built from the clock and the register: day 05, Marzo and year 2024
    // combine into 05/03/2024, and 14 and 05 into 14:05.
    EXPECT_EQ(stored.text(call::GiornoRit), QStringLiteral("05"));
    EXPECT_EQ(stored.text(call::MeseRit), QStringLiteral("Marzo"));
    EXPECT_EQ(stored.text(call::AnnoRit), QStringLiteral("2024"));
    EXPECT_EQ(stored.text(call::DataRit), QStringLiteral("05/03/2024"));
    EXPECT_EQ(stored.text(call::OraRit), QStringLiteral("14:05"));
    EXPECT_EQ(stored.text(call::Oggetto), QStringLiteral("Proposta"));

    // Saving again at the same position rewrites record 1 in place and shows the updated message
    // instead of the saved one.
    setText(call::Oggetto, QStringLiteral("Proposta rivista"));
    card().commands().save->click();
    EXPECT_EQ(dialogs.last(), (Message{MessageKind::Information, kUpdatedMessage}));
    EXPECT_EQ(fileBytes(QStringLiteral("2024.tel")).size(), 1512);
    EXPECT_EQ(storedRecord(QStringLiteral("2024.tel"), kCallLayout, 1).text(call::Oggetto),
              QStringLiteral("Proposta rivista"));

    // New clears the position and the fields, but keeps the register's year and fills the date and
    // time again from the clock.
    card().commands().newCard->click();
    EXPECT_EQ(card().position()->text(), QString());
    EXPECT_EQ(text(call::AnnoRit), QStringLiteral("2024"));
    EXPECT_EQ(text(call::DataRit), QStringLiteral("05/03/2024"));
    EXPECT_EQ(text(call::OraRit), QStringLiteral("14:05"));
    EXPECT_EQ(text(call::Oggetto), QString());
}

TEST_F(ChiamateTest, DuplicateKeepsTheCallWithoutItsDateAndTime) {
    openYear(QStringLiteral("2024"));
    // A card that has not been saved has nothing to duplicate, so the command only warns.
    card().commands().duplicate->click();
    EXPECT_EQ(dialogs.last(), (Message{MessageKind::Warning, kDuplicateRefusedMessage}));
    setText(call::Oggetto, QStringLiteral("Proposta"));
    setText(call::Cliente, QStringLiteral("Rossi Mario"));
    card().commands().save->click();
    // The duplicate is a new, unsaved card: the subject and customer are copied, but the day,
    // month, hour and minute are emptied.
    card().commands().duplicate->click();
    EXPECT_EQ(dialogs.last(), (Message{MessageKind::Information, kDuplicatedMessage}));
    EXPECT_EQ(card().position()->text(), QString());
    for (int f : {call::GiornoRit, call::MeseRit, call::OreRit, call::MinutiRit}) EXPECT_EQ(text(f), QString());
    EXPECT_EQ(text(call::Oggetto), QStringLiteral("Proposta"));
    EXPECT_EQ(text(call::Cliente), QStringLiteral("Rossi Mario"));
    // With an empty day the save is refused. The two buttons fill the date and the time again, and
    // the next save appends the copy as record 2.
    card().commands().save->click();
    EXPECT_EQ(dialogs.last(), (Message{MessageKind::Warning, kCallHeadMessages.dayEmpty}));
    card().form().button(QStringLiteral("impRitiro"))->click();
    card().form().button(QStringLiteral("impOraRit"))->click();
    card().commands().save->click();
    EXPECT_EQ(card().position()->text(), QStringLiteral("2"));
}

TEST_F(ChiamateTest, BrowsingShowsTheStoredYearDateAndTime) {
    // The record's date makes its year 2023 inside the 2024 file, and its month is stored in lower
    // case.
    writeRecords(QStringLiteral("2024.tel"), kCallLayout,
                 QList<CallTexts>{callOn(QStringLiteral("31/12/2023"), QStringLiteral("09:30"),
                                         {{call::GiornoRit, "31"}, {call::MeseRit, "dicembre"}})});
    openYear(QStringLiteral("2024"));
    card().commands().first->click();
    // Browsing shows the year and the month exactly as stored, not the register's year or the
    // card's own month spelling.
    EXPECT_EQ(text(call::AnnoRit), QStringLiteral("2023"));
    expectReadAsShown({qobject_cast<QLabel*>(card().form().control(call::AnnoRit))});
    EXPECT_EQ(text(call::DataRit), QStringLiteral("31/12/2023"));
    EXPECT_EQ(text(call::OraRit), QStringLiteral("09:30"));
    EXPECT_EQ(text(call::MeseRit), QStringLiteral("dicembre"));
    EXPECT_EQ(card().position()->text(), QStringLiteral("1"));
}

TEST_F(ChiamateTest, TheEmailButtonHandsOnePercentEncodedLink) {
    openYear(QStringLiteral("2024"));
    // The address is trimmed before encoding. Spaces, ?, =, &, quotes and # are percent-encoded,
    // so the whole text stays the address part of the link. The letter ù becomes its two UTF-8
    // bytes, and an empty field still opens a bare mailto:.
    const std::pair<QString, QString> cases[] = {
        {"rossi@example.it", "mailto:rossi@example.it"},
        {" a b?subject=x&cc=y@z.it ", "mailto:a%20b%3Fsubject%3Dx%26cc%3Dy@z.it"},
        {"\"x\"#@y.it", "mailto:%22x%22%23@y.it"},
        {QStringLiteral("perù@y.it"), "mailto:per%C3%B9@y.it"},
        {"", "mailto:"},
    };
    for (const auto& [address, link] : cases) {
        // The list is cleared on each pass, so every click must open exactly one link.
        desktop.opened.clear();
        setText(call::Email, address);
        card().form().button(QStringLiteral("btnEmail"))->click();
        EXPECT_EQ(desktop.opened, QStringList{link});
    }
}

TEST_F(ChiamateTest, TheFiscalCodeButtonChecksDigitsAsAVatNumber) {
    openYear(QStringLiteral("2024"));
    // Eleven digits, once trimmed, open the VAT number check. Any other text, such as the
    // 16-character code below, opens the fiscal code check.
    setText(call::CodFisc, QStringLiteral(" 12345678903 "));
    // The dialog expectation has to be set before the click, because the modal window runs inside
    // the click.
    expectDialog(dialogs, QStringLiteral("frmPartitaIva"));
    card().form().button(QStringLiteral("btnCodFisc"))->click();
    setText(call::CodFisc, QStringLiteral("RSSMRA80A01H501U"));
    expectDialog(dialogs, QStringLiteral("frmCodFisc"));
    card().form().button(QStringLiteral("btnCodFisc"))->click();
    EXPECT_EQ(dialogs.modalsRun, (QStringList{"frmPartitaIva", "frmCodFisc"}));
}

TEST_F(ChiamateTest, PrintAndPreviewShowTheCardAsItIs) {
    // The printing object collects each print job, preview or not, instead of sending it to a
    // printer.
    FakePrinting printing;
    openYear(QStringLiteral("2024"));
    setText(call::Oggetto, QStringLiteral(" Proposta "));
    setText(call::Operatore, QStringLiteral("Bianchi"));
    auto press = [](QDialog& d) { child<QPushButton>(d, "btnStampa")->click(); };
    // In the preview window btnStampa is pressed, so one preview job is recorded.
    expectDialog(dialogs, QStringLiteral("frmAnteprimaChiamata"), press);
    click(card(), "cmdAnteprima");
    ASSERT_EQ(printing.jobs.size(), 1u);
    EXPECT_TRUE(printing.jobs[0].preview);
    const ReportDocument& doc = printing.jobs[0].doc;
    EXPECT_EQ(doc.name, QStringLiteral("Scheda chiamata"));
    const ReportPage& page = doc.pages[0];
    EXPECT_EQ(page.text(QStringLiteral("titArcataSup")), QStringLiteral("SCHEDA INFORMATIVA CHIAMATA"));
    // The printed date joins the day, the month's name and the year with blanks. The footer adds
    // the clock's seconds, 14:05:09, to the date and time.
    EXPECT_EQ(page.text(QStringLiteral("txtData")), QStringLiteral("05 Marzo 2024"));
    EXPECT_EQ(page.text(QStringLiteral("txtOra")), QStringLiteral("14:05"));
    EXPECT_EQ(page.text(QStringLiteral("txtOggetto")), QStringLiteral("Proposta"));
    EXPECT_EQ(page.text(QStringLiteral("txtOperatore")), QStringLiteral("Bianchi"));
    EXPECT_EQ(page.text(QStringLiteral("txtCalce")),
              QStringLiteral("Stampa eseguita in data 05/03/2024 alle ore 14:05:09"));

    // An empty card: the date is two blanks, the time a colon.
    for (int f : {call::GiornoRit, call::MeseRit, call::AnnoRit, call::OreRit, call::MinutiRit}) setText(f, {});
    // With every head field empty, the date still keeps its two joining blanks and the time keeps
    // its colon.
    expectDialog(dialogs, QStringLiteral("frmStampaChiamata"), press);
    click(card(), "cmdStampa");
    ASSERT_EQ(printing.jobs.size(), 2u);
    EXPECT_FALSE(printing.jobs[1].preview);
    EXPECT_EQ(printing.jobs[1].doc.pages[0].text(QStringLiteral("txtData")), QStringLiteral("  "));
    EXPECT_EQ(printing.jobs[1].doc.pages[0].text(QStringLiteral("txtOra")), QStringLiteral(":"));
    // Neither preview nor print reads the year's file, so the file is never created.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("2024.tel")))) << "printing reads no file";
}

}  // namespace
}  // namespace qv::test
