// The staff card as the office uses it: the contract defaults, the save
// checks, typing, saving and browsing, the check and e-mail buttons, the
// commands' windows, the hand-back and the menu.
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest/QTest>
#include <functional>

#include "StaffFiles.h"
#include "common/records/ArchiveError.h"
#include "common/records/StaffRecord.h"
#include "common/ui/card/AllegaCartella.h"
#include "common/ui/card/Picks.h"
#include "common/ui/card/RegisterCard.h"
#include "common/ui/lists/SearchWindow.h"
#include "common/ui/window/Markers.h"
#include "common/ui/window/ModuleWindows.h"
#include "staff/Istruttori.h"
#include "support/CardSaves.h"
#include "support/Fakes.h"
#include "support/MailLinks.h"
#include "support/Widgets.h"
#include "support/WritesFail.h"

namespace qv::test {
namespace {

using namespace staff;

QString S(const char* s) { return QString::fromUtf8(s); }

class IstruttoriTest : public SeamTest {
protected:
    IstruttoriTest() {
        setMainMenuShower([this] { ++menuShown; });
        clock.current = QDateTime(QDate(2024, 3, 5), QTime(9, 30));
        form.openedFromMenu();
    }
    ~IstruttoriTest() override { setMainMenuShower({}); }

    QLineEdit* edit(int field) { return form.form().edit(field); }
    QComboBox* combo(int field) { return form.form().combo(field); }
    QString text(int field) { return form.form().text(field); }
    void set(int field, const QString& t) { form.form().setText(field, t); }
    void click(const char* name) {
        auto* b = child<QAbstractButton>(form, name);
        ASSERT_TRUE(b);
        b->click();
    }
    // The names and contract of a card that passes every check.
    void fillValid() {
        set(Cognome, S("Rossi"));
        set(Nome, S("Mario"));
        set(Decorrenza, S("01/01/2024"));
        set(Scadenza, S("31/12/2024"));
        set(Preavviso, S("30"));
    }

    TfrmIstruttori form;
    int menuShown = 0;
};

// New card and each showing from the menu: both contract dates today, notice
// "0", both amounts "0,00", no province selected, focus on the surname.
TEST_F(IstruttoriTest, ANewCardCarriesTheContractDefaults) {
    set(Cognome, S("Rossi"));
    combo(ProvNasc)->setCurrentIndex(4);
    form.form().label(Desc02)->setText(S("contratto"));
    form.position()->setText(S("3"));
    clock.current = QDateTime(QDate(2025, 1, 31), QTime(23, 59));
    form.openedFromMenu();
    ASSERT_TRUE(showActive(form));
    EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(form.windowTitle(), S(" Quorvane 3.0 - Operatori e Agenti"));
    EXPECT_EQ(text(Cognome), QString());
    EXPECT_EQ(text(Decorrenza), S("31/01/2025"));
    EXPECT_EQ(text(Scadenza), S("31/01/2025"));
    EXPECT_EQ(text(Preavviso), S("0"));
    EXPECT_EQ(text(Totale), S("0,00"));
    EXPECT_EQ(text(Rata), S("0,00"));
    for (int f : {ProvNasc, ProvRes}) {
        EXPECT_EQ(combo(f)->currentIndex(), -1);
        EXPECT_EQ(combo(f)->currentText(), QString());
        EXPECT_EQ(combo(f)->count(), 112);
    }
    EXPECT_EQ(form.form().label(Desc02)->text(), QString());
    EXPECT_EQ(form.position()->text(), QString());
    EXPECT_TRUE(edit(Cognome)->hasFocus());

    // Saved untouched but for the names, the defaults pass and are stored.
    set(Cognome, S("Rossi"));
    set(Nome, S("Mario"));
    click("cmdSalva");
    EXPECT_EQ(dialogs.messages, (std::vector<Message>{{MessageKind::Information, kInsertedMessage}}));
    const RecordBuffer r = storedStaff(1);
    EXPECT_EQ(r.text(Decorrenza), S("31/01/2025"));
    EXPECT_EQ(r.text(Scadenza), S("31/01/2025"));
    EXPECT_EQ(r.text(Preavviso), S("0"));
    EXPECT_EQ(r.text(Totale), S("0,00"));
    EXPECT_EQ(r.text(Rata), S("0,00"));
    EXPECT_EQ(r.text(ProvNasc), QString());
}

TEST(StaffMessages, AreTheSystemsOwnByteForByte) {
    EXPECT_EQ(DecorrenzaMissingMessage(S("31/02/2024")),
              S("Attenzione: la data di decorrenza 31/02/2024 non esiste.\n\r\n\rPer poter salvare la scheda è "
                "necessario indicare una data valida nel formato gg/mm/aaaa."));
    EXPECT_EQ(ScadenzaMissingMessage(QString()),
              S("Attenzione: la data di scadenza  non esiste.\n\r\n\rPer poter salvare la scheda è necessario "
                "indicare una data valida nel formato gg/mm/aaaa."));
    EXPECT_EQ(IntervalMessage(S("01/01/2024"), S("02/01/2024")),
              S("Attenzione: la data di scadenza della prossima rata (01/01/2024) non può essere anteriore a quella "
                "di decorrenza (02/01/2024).\n\r\n\rPer poter salvare la scheda è necessario indicare un intervallo "
                "di tempo valido."));
    EXPECT_EQ(kCognomeRequired, S("Attenzione: per salvare la scheda è necessario indicare il cognome del Cliente."));
    EXPECT_EQ(kDecorrenzaRequired, S("Attenzione: per salvare la scheda è necessario indicare la data di decorrenza "
                                     "dell'acquisto rateale effettuato."));
}

// Each refused card: its box, its text, where the focus goes (or that it
// stays), and the file as it was. Then the cards the checks let through.
TEST_F(IstruttoriTest, SaveChecksAsATable) {
    writeStaff({{{Cognome, S("Primo")}, {Nome, S("Record")}}});
    const QByteArray before = fileBytes(QString::fromLatin1(kStaffFileName));
    ASSERT_TRUE(showActive(form));
    struct Case {
        const char* what;
        std::function<void()> change;
        MessageKind kind;
        QString message;
        int focus;  // kNoField: the focus stays on the notes
    };
    const Case cases[] = {
        {"blank surname", [&] { set(Cognome, S("   ")); }, MessageKind::Warning, kCognomeRequired, Cognome},
        {"blank name", [&] { set(Nome, S(" \t")); }, MessageKind::Warning, kNomeRequired, Nome},
        {"no hiring date", [&] { set(Decorrenza, S("  ")); }, MessageKind::Warning, kDecorrenzaRequired, Decorrenza},
        {"no expiry", [&] { set(Scadenza, QString()); }, MessageKind::Warning, kScadenzaRequired, Scadenza},
        {"hiring date that does not exist", [&] { set(Decorrenza, S(" 31/02/2024 ")); }, MessageKind::Plain,
         DecorrenzaMissingMessage(S("31/02/2024")), Decorrenza},
        {"two-digit year", [&] { set(Decorrenza, S("01/01/24")); }, MessageKind::Plain,
         DecorrenzaMissingMessage(S("01/01/24")), Decorrenza},
        {"expiry that does not exist", [&] { set(Scadenza, S("32/01/2024")); }, MessageKind::Plain,
         ScadenzaMissingMessage(S("32/01/2024")), Scadenza},
        {"expiry too long for its field", [&] { set(Scadenza, S("1 / 2 / 2024")); }, MessageKind::Plain,
         ScadenzaMissingMessage(S("1 / 2 / 2024")), Scadenza},
        {"expiry a day before hiring",
         [&] {
             set(Decorrenza, S("02/01/2024 "));
             set(Scadenza, S(" 01/01/2024"));
         },
         MessageKind::Plain, IntervalMessage(S("01/01/2024"), S("02/01/2024")), kNoField},
        {"no notice", [&] { set(Preavviso, S(" ")); }, MessageKind::Warning, kPreavvisoRequired, Preavviso},
        {"pasted notice", [&] { set(Preavviso, S("3 gg")); }, MessageKind::Warning, kPreavvisoRequired, Preavviso},
        {"notice too long for its field", [&] { set(Preavviso, S("1200")); }, MessageKind::Warning,
         kPreavvisoRequired, Preavviso},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.card().newCard();
        form.position()->setText(S("1"));
        fillValid();
        c.change();
        edit(Note)->setFocus();
        dialogs.messages.clear();
        click("cmdSalva");
        EXPECT_EQ(dialogs.messages, (std::vector<Message>{{c.kind, c.message}}));
        QWidget* focus = c.focus == kNoField ? edit(Note) : form.form().control(c.focus);
        EXPECT_TRUE(focus->hasFocus()) << focus->objectName().toStdString();
        EXPECT_EQ(fileBytes(QString::fromLatin1(kStaffFileName)), before);
        EXPECT_EQ(form.position()->text(), S("1"));
    }
    // Equal dates, a notice of "0" and a one-digit day pass.
    form.card().newCard();
    fillValid();
    set(Decorrenza, S("5/3/2024"));
    set(Scadenza, S("05/03/2024"));
    set(Preavviso, S("0"));
    dialogs.messages.clear();
    click("cmdSalva");
    EXPECT_EQ(dialogs.texts(), QStringList{kInsertedMessage});
    EXPECT_EQ(storedStaff(2).text(Decorrenza), S("5/3/2024")) << "stored as typed";
}

// Typing as a person types: codes and the sex trimmed and upper-cased on
// every key, digits only where numbers go, the caps of the fields, and the
// instalment capped at 15 although its field holds 50.
TEST_F(IstruttoriTest, KeyRulesOfEveryKind) {
    ASSERT_TRUE(showActive(form));
    struct Typing {
        int field;
        QString typed;
        QString shown;
    };
    const Typing cases[] = {
        {Sesso, S(" f"), S("F")},  // trimmed here, not on the customer card
        {CodFisc, S("rssè "), S("RSSè")},
        {Iban, S(" it60x "), S("IT60X")},
        {ProvNasc, S("rm "), S("RM")},
        {ProvRes, S("ab"), S("AB")},
        {Email, S(" Mario@Posta.it "), S("Mario@Posta.it")},
        {Iva, S("0123456789012"), S("01234567890")},
        {Carta, S("4111-aa 11"), S("411111")},
        {Preavviso, S("12a34"), S("123")},
        {Totale, S("1a2,5x"), S("12,5")},
        {Rata, S("12345678901234567890"), S("123456789012345")},
        {Frazionamento, S("  mensile "), S("  mensile ")},
    };
    for (const Typing& t : cases) {
        QWidget* w = form.form().control(t.field);
        w->setFocus();
        form.form().setText(t.field, QString());
        typeText(w, t.typed);
        EXPECT_EQ(text(t.field), t.shown) << w->objectName().toStdString();
    }
}

// Leaving a field normalises only the amounts: a province picked from the
// list or an e-mail set by the attachments stays as it is.
TEST_F(IstruttoriTest, LeavingNormalisesOnlyTheAmounts) {
    ASSERT_TRUE(showActive(form));
    combo(ProvNasc)->setEditText(S(" mi"));
    edit(Email)->setText(S(" a@b.it "));
    edit(Totale)->setText(QString());
    edit(Rata)->setText(S("12,345"));
    for (int f : {ProvNasc, Email, Totale, Rata, Note}) form.form().control(f)->setFocus();
    EXPECT_EQ(combo(ProvNasc)->currentText(), S(" mi"));
    EXPECT_EQ(text(Email), S(" a@b.it "));
    EXPECT_EQ(text(Totale), S("0,00"));
    EXPECT_EQ(text(Rata), S("12,345"));
    // A province picked from the drop-down is stored as listed.
    combo(ProvRes)->setCurrentIndex(combo(ProvRes)->findText(S("RM")));
    fillValid();
    click("cmdSalva");
    EXPECT_EQ(storedStaff(1).text(ProvRes), S("RM"));
}

// An amount given while typed that the save cannot store as given is
// refused, naming it, and nothing is written: a paste that is not a number
// (never stored as "0,00"), a total too long for its field (never stored cut).
TEST_F(IstruttoriTest, AnAmountItCannotStoreAsGivenIsRefused) {
    writeStaff({{{Cognome, S("Uno")}}});
    const QByteArray before = fileBytes(QString::fromLatin1(kStaffFileName));
    ASSERT_TRUE(showActive(form));
    struct Case {
        int field;
        QString given;
        QString named;
    };
    std::vector<Case> cases = {{Totale, kTooLongAmount, S("il compenso totale")}};
    for (const QString& amount : kNotAmounts) {
        cases.push_back({Totale, amount, S("il compenso totale")});
        cases.push_back({Rata, amount, S("l'importo della rata")});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given.toStdString());
        click("cmdNuovo");
        fillValid();
        if (c.given == kTooLongAmount) {
            edit(c.field)->setFocus();
            edit(c.field)->setText(c.given);
        } else {
            pasteInto(edit(c.field), c.given);
        }
        dialogs.messages.clear();
        click("cmdSalva");
        EXPECT_EQ(dialogs.messages, (std::vector<Message>{{MessageKind::Warning, InvalidValuesMessage(c.named)}}));
        EXPECT_TRUE(edit(c.field)->hasFocus());
        if (c.given != kTooLongAmount) {
            EXPECT_EQ(text(c.field), c.given);
        }
        EXPECT_EQ(fileBytes(QString::fromLatin1(kStaffFileName)), before);
    }
}

// An instalment text longer than the typing cap, loaded from the file, is
// shown whole and saved whole; a save overwrites the record the card shows,
// even with a new surname; after New it appends.
TEST_F(IstruttoriTest, SaveOverwritesTheShownRecordAndNewAppends) {
    const QString longRata = S("1.234,56 in quaranta rate mensili posticipate");
    writeStaff({{{Cognome, S("Uno")}}, {{Cognome, S("Due")}}, {{Cognome, S("Tre")}, {Rata, longRata}}});
    click("cmdUltimo");
    EXPECT_EQ(form.position()->text(), S("3"));
    EXPECT_EQ(text(Rata), longRata);
    set(Cognome, S("Terzo"));
    set(Nome, S("Nome"));
    set(Decorrenza, S("01/01/2024"));
    set(Scadenza, S("01/01/2024"));
    set(Preavviso, S("7"));
    click("cmdSalva");
    EXPECT_EQ(dialogs.texts(), QStringList{kUpdatedMessage});
    EXPECT_EQ(storedStaff(3).text(Cognome), S("Terzo"));
    dialogs.messages.clear();
    EXPECT_EQ(storedStaff(3).text(Rata), longRata) << "not entered, so not rewritten as an amount";
    // Saving while still typing in an amount stores it as leaving would.
    ASSERT_TRUE(showActive(form));
    edit(Totale)->setFocus();
    edit(Totale)->setText(S("1500"));
    click("cmdSalva");
    EXPECT_EQ(text(Totale), S("1500,00"));
    EXPECT_EQ(storedStaff(3).text(Totale), S("1500,00"));
    EXPECT_EQ(storedStaff(3).text(Rata), longRata);
    click("cmdNuovo");
    fillValid();
    click("cmdSalva");
    EXPECT_EQ(form.position()->text(), S("4"));
    EXPECT_EQ(fileBytes(QString::fromLatin1(kStaffFileName)).size(), 4 * 4043);
}

// A write the disk refuses: the error box, no success message, the card and
// its position as they were.
TEST_F(IstruttoriTest, AFailedWriteSaysSoAndMovesNothing) {
    writeStaff({{{Cognome, S("Uno")}}});
    fillValid();
    {
        WritesFail full(4043);
        click("cmdSalva");
    }
    EXPECT_EQ(dialogs.messages, (std::vector<Message>{{MessageKind::Error, kArchiveAccessMessage}}));
    EXPECT_EQ(form.position()->text(), QString());
    EXPECT_EQ(text(Cognome), S("Rossi"));
    EXPECT_EQ(fileBytes(QString::fromLatin1(kStaffFileName)).size(), 4043);
}

struct Opened {
    QString dialog;
    QString seen;
    bool operator==(const Opened&) const = default;
};
void PrintTo(const Opened& o, std::ostream* os) { *os << o.dialog.toStdString() << "(" << o.seen.toStdString() << ")"; }

// The check buttons take the field's trimmed text; a fiscal code of digits
// only goes to the VAT check. The e-mail button hands a mailto link, also
// for an empty address.
TEST_F(IstruttoriTest, CheckAndEmailButtons) {
    std::vector<Opened> opened;
    auto expect = [&](const char* edit) {
        dialogs.modalScripts.push_back([&opened, edit](QDialog& d) {
            auto* field = d.findChild<QLineEdit*>(QString::fromLatin1(edit));
            opened.push_back({d.objectName(), field ? field->text() : S("<none>")});
            return int(QDialog::Rejected);
        });
    };
    set(CodFisc, S(" RSSMRA80A01H501U "));
    expect("txtCodFisc");
    click("btnCodFisc");
    set(CodFisc, S("01234567890"));
    expect("txtPartitaIva");
    click("btnCodFisc");
    set(Iva, S("12345678901 "));
    expect("txtPartitaIva");
    click("btnIva");
    set(Carta, S(" 4111"));
    expect("txtNumero");
    click("btnCarta");
    set(Iban, S("IT60X "));
    expect("txtIban");
    click("btnIban");
    EXPECT_EQ(opened, (std::vector<Opened>{{S("frmCodFisc"), S("RSSMRA80A01H501U")},
                                           {S("frmPartitaIva"), S("01234567890")},
                                           {S("frmPartitaIva"), S("12345678901")},
                                           {S("frmCarta"), S("4111")},
                                           {S("frmIban"), S("IT60X")}}));
    for (const auto& [address, link] : MailtoCases()) {
        desktop.opened.clear();
        set(Email, address);
        click("btnEmail");
        EXPECT_EQ(desktop.opened.join(u'|').toStdString(), link.toStdString()) << address.toStdString();
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

// Each command opens its window, fresh and modal, over what the card shows:
// the search in mode "istruttori", the attachments with the card's labels.
TEST_F(IstruttoriTest, CommandsOpenTheirWindows) {
    form.form().label(File02)->setText(S("/doc/contratto.pdf"));
    form.form().label(Desc02)->setText(S("Contratto"));
    auto labelText = [](QDialog& d, const char* name) {
        if (auto* l = d.findChild<QLabel*>(QString::fromLatin1(name))) return l->text();
        if (auto* e = d.findChild<QLineEdit*>(QString::fromLatin1(name))) return e->text();
        return S("<none>");
    };
    const struct {
        const char* command;
        Opened expected;
        std::function<QString(QDialog&)> seen;
    } cases[] = {
        {"cmdTrova", {S("frmTrovaIstruttori"), S("istruttori")}, [&](QDialog& d) { return labelText(d, "lblMemory"); }},
        {"cmdScaduti", {S("frmDaRinnovare"), S(" Riepilogo contratti in scadenza o scaduti")},
         [](QDialog& d) { return d.windowTitle(); }},
        {"cmdFile", {S("frmAllegaCartella"), S("istruttori|/doc/contratto.pdf|Contratto")},
         [&](QDialog& d) {
             return labelText(d, "lblMemory") + "|" + labelText(d, "txtFile02") + "|" + labelText(d, "txtDesc02");
         }},
        {"cmdEsporta", {S("frmExpIstruttori"), S(" Esporta archivio operatori e agenti in Microsoft Excel")},
         [](QDialog& d) { return d.windowTitle(); }},
        {"cmdStampa", {S("frmStampaIstruttore"), S(" Stampa scheda")}, [](QDialog& d) { return d.windowTitle(); }},
        {"cmdAnteprima", {S("frmAnteprimaIstruttore"), S(" Anteprima di stampa")},
         [](QDialog& d) { return d.windowTitle(); }},
    };
    for (const auto& c : cases) {
        std::vector<Opened> opened;
        dialogs.modalScripts.push_back([&](QDialog& d) {
            opened.push_back({d.objectName(), c.seen(d)});
            return int(QDialog::Rejected);
        });
        click(c.command);
        EXPECT_EQ(opened, std::vector<Opened>{c.expected}) << c.command;
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

// The search and the renewals list hand the chosen card back under
// "istruttori": every field and its number.
TEST_F(IstruttoriTest, AHandBackLoadsTheWholeRecordAndItsNumber) {
    RecordPick pick{RecordBuffer(kStaffLayout), 9};
    pick.record.setText(Cognome, S("Verdi"));
    pick.record.setText(ProvRes, S("TO"));
    pick.record.setText(Rata, S("100,00"));
    pick.record.setText(Desc03, S("patente"));
    ASSERT_TRUE(StaffPickTargets::handBack(S(" istruttori "), pick));
    EXPECT_EQ(text(Cognome), S("Verdi"));
    EXPECT_EQ(text(Decorrenza), QString()) << "what the record holds, not the new card's default";
    EXPECT_EQ(combo(ProvRes)->currentText(), S("TO"));
    EXPECT_EQ(text(Rata), S("100,00"));
    EXPECT_EQ(text(Desc03), S("patente"));
    EXPECT_EQ(form.position()->text(), S("9"));
    EXPECT_FALSE(StaffPickTargets::handBack(S("Istruttori"), pick)) << "markers are case-sensitive";
}

TEST_F(IstruttoriTest, HintsHelpAndClosing) {
    const std::pair<const char*, const char*> hints[] = {
        {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
        {"cmdSalva", "Salva la scheda corrente in archivio."},
        {"cmdScaduti", "Visualizza il riepilogo dei contratti in scadenza o scaduti."},
        {"cmdGuida", "Visualizza la guida in linea."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"btnIva", "Controlla il numero di partita IVA."},
        {"btnEmail", "Invia una e-mail all'indirizzo indicato."},
    };
    for (const auto& [name, hint] : hints) EXPECT_EQ(child<QWidget>(form, name)->accessibleName(), S(hint)) << name;
    EXPECT_EQ(form.status()->text(), S("Pronto per salvare una nuova scheda..."));
    // Off a button onto its box or the form, the status line empties.
    ASSERT_TRUE(showActive(form));
    expectHintClearedAround(form, form.status(), "btnCodFisc", S("Controlla il codice fiscale."));
    expectHintClearedAround(form, form.status(), "btnEmail", S("Invia una e-mail all'indirizzo indicato."));

    const HelpTopic& topic = TfrmIstruttori::helpTopic();
    EXPECT_EQ(topic.title, S("Applicazione Operatori e Agenti."));
    EXPECT_EQ(topic.paragraphs.size(), 8);
    dialogs.modalScripts.push_back([](QDialog& viewer) {
        EXPECT_EQ(child<QLabel>(viewer, "lblTitolo")->text(), S("Applicazione Operatori e Agenti."));
        EXPECT_TRUE(child<QPlainTextEdit>(viewer, "txtGuida")->toPlainText().startsWith(S("L'archivio degli operatori")));
        return int(QDialog::Rejected);
    });
    click("cmdGuida");
    EXPECT_EQ(dialogs.modalsRun.size(), 1);

    click("cmdEsci");
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(menuShown, 1);
}

// Start-up puts the card under the staff tile; the menu's opening resets it;
// freeing it withdraws its hand-backs.
TEST_F(SeamTest, IstruttoriWindowRegistersUnderTheStaffTile) {
    CreateIstruttoriWindow();
    const std::unique_ptr<void, void (*)(void*)> destroy(frmIstruttori, [](void*) { DestroyIstruttoriWindow(); });
    ASSERT_TRUE(frmIstruttori);
    const ModuleWindow* module = moduleWindow(ModuleTile::Istruttori);
    ASSERT_TRUE(module);
    EXPECT_EQ(module->window, frmIstruttori);
    frmIstruttori->form().setText(Preavviso, S("45"));
    module->openedFromMenu();
    EXPECT_EQ(frmIstruttori->form().text(Preavviso), S("0"));
    EXPECT_TRUE(StaffPickTargets::has(S("istruttori")));
    EXPECT_TRUE(AttachmentTargets::has(S("istruttori")));
    // The schedule opens the staff search as its picker, in its two modes.
    for (const QString& marker : {Marker::Scadenzario, Marker::ScadenzarioOp}) {
        expectDialog(dialogs, S("frmTrovaIstruttori"),
                     [marker](QDialog& d) { EXPECT_EQ(static_cast<SearchWindow&>(d).marker(), marker); });
        EXPECT_TRUE(OpenPicker(PickerWindow::TrovaIstruttori, {nullptr, marker}));
    }
    DestroyIstruttoriWindow();
    EXPECT_EQ(frmIstruttori, nullptr);
    EXPECT_EQ(moduleWindow(ModuleTile::Istruttori), nullptr);
    EXPECT_FALSE(StaffPickTargets::has(S("istruttori")));
    EXPECT_FALSE(AttachmentTargets::has(S("istruttori")));
    EXPECT_FALSE(OpenPicker(PickerWindow::TrovaIstruttori, {nullptr, Marker::Scadenzario}));
}

}  // namespace
}  // namespace qv::test
