// The sales card: its save checks in their words, the new card, Duplicate,
// the stored record, both pickers' hand-backs, the year menu's hand-over and
// the purchase e-mail.
#include <QScopeGuard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QUrl>
#include <QUrlQuery>

#include "SalesFiles.h"
#include "common/records/CustomerRecord.h"
#include "common/records/ProductRecord.h"
#include "common/records/SaleRecord.h"
#include "common/ui/card/Picks.h"
#include "common/ui/window/Markers.h"
#include "common/ui/window/ModuleWindows.h"
#include "sales/MenuRegistro.h"
#include "sales/MenuRiepCosti.h"
#include "sales/Registro.h"
#include "sales/SaleEmail.h"
#include "support/CardSaves.h"
#include "support/Fakes.h"
#include "support/Widgets.h"

namespace qv::test {
namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

class RegistroTest : public SeamTest {
protected:
    RegistroTest() {
        card.openYear(S("2024"));
        card.openedFromMenu();
    }
    void set(int field, const char* text) { card.form().setText(field, S(text)); }
    QString text(int field) const { return card.form().text(field); }
    // A sale that passes every check.
    void fillValid() {
        set(sale::GiornoRit, "05");
        set(sale::MeseRit, "Marzo");
        set(sale::OreRit, "10");
        set(sale::MinutiRit, "30");
        set(sale::Codice, "P-205");
        set(sale::Tipologia, "Pneumatico");
        set(sale::Cliente, "Rossi Mario");
        set(sale::CodFisc, "RSSMRA80A01H501U");
    }
    TfrmRegistro card;
};

// Each row: the change to a valid card, and the box, text and focus of the
// check that stops the save; nothing is written.
TEST_F(RegistroTest, TheSaveChecksSpeakInTheirOrder) {
    struct Case {
        int field;
        const char* value;
        int second = -1;  // a second change, where the row needs one
        const char* secondValue = "";
        MessageKind kind;
        const char* message;
        const char* focus;
    };
    const Case cases[] = {
        {sale::GiornoRit, "", -1, "", MessageKind::Warning,
         "Attenzione: per salvare la scheda è necessario indicare il giorno della data di vendita.", "txtGiornoRit"},
        {sale::GiornoRit, "5", -1, "", MessageKind::Warning,
         "Attenzione: per salvare la scheda è necessario indicare il giorno della data di vendita usando due cifre.",
         "txtGiornoRit"},
        {sale::MeseRit, " ", -1, "", MessageKind::Warning,
         "Attenzione: per salvare la scheda è necessario indicare il mese della data di vendita.", "txtMeseRit"},
        {sale::OreRit, "", -1, "", MessageKind::Warning,
         "Attenzione: per salvare la scheda è necessario indicare l'ora della vendita.", "txtOreRit"},
        {sale::MinutiRit, "", -1, "", MessageKind::Warning,
         "Attenzione: per salvare la scheda è necessario indicare i minuti dell'ora della vendita.", "txtMinutiRit"},
        {sale::OreRit, "9", -1, "", MessageKind::Warning,
         "Attenzione: per salvare la scheda è necessario indicare l'ora della vendita usando due cifre.", "txtOreRit"},
        {sale::MinutiRit, "7", -1, "", MessageKind::Warning,
         "Attenzione: per salvare la scheda è necessario indicare i minuti dell'ora della vendita usando due cifre.",
         "txtMinutiRit"},
        {sale::Codice, "  ", -1, "", MessageKind::Warning,
         "Attenzione: per salvare la scheda è necessario indicare il codice dell'articolo venduto.", "txtCodice"},
        {sale::Tipologia, "", -1, "", MessageKind::Warning,
         "Attenzione: per salvare la scheda è necessario indicare la tipologia dell'articolo venduto.", "txtTipologia"},
        {sale::Cliente, "", -1, "", MessageKind::Warning,
         "Attenzione: per salvare la scheda è necessario indicare cognome e nome del cliente.", "txtCliente"},
        // The calls card does not ask for it; the sales card does.
        {sale::CodFisc, "", -1, "", MessageKind::Warning,
         "Attenzione: per salvare la scheda è necessario indicare il codice fiscale del cliente.", "txtCodFisc"},
        {sale::MeseRit, "Marz", -1, "", MessageKind::Warning,
         "Attenzione: selezionare il mese dal menu a cascata.\n\r\n\rPer poter salvare la scheda è necessario "
         "indicare una data valida.",
         "txtMeseRit"},
        {sale::GiornoRit, "31", sale::MeseRit, "Febbraio", MessageKind::Plain,
         "Attenzione: la data 31/02/2024 non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una "
         "data valida.",
         "txtGiornoRit"},
    };
    ASSERT_TRUE(showActive(card));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        card.card().newCard();
        fillValid();
        set(c.field, c.value);
        if (c.second >= 0) set(c.second, c.secondValue);
        dialogs.messages.clear();
        card.commands().save->click();
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0], (Message{c.kind, S(c.message)}));
        EXPECT_EQ(QApplication::focusWidget()->objectName(), S(c.focus));
        EXPECT_FALSE(QFile::exists(path(kSales2024)));
    }
}

// Save stores the open year, the built date and time, the amount as the money
// rule leaves it even when Save is clicked while it is typed, and a type cut
// to its width; the second save overwrites the first.
TEST_F(RegistroTest, SaveAppendsThenOverwritesWhatTheRulesAllow) {
    ASSERT_TRUE(showActive(card));
    fillValid();
    set(sale::Tipologia, "");
    card.form().edit(sale::Tipologia)->setText(QString(60, QLatin1Char('t')));
    QLineEdit* importo = card.form().edit(sale::Importo);
    importo->setFocus();
    importo->setText(S("10,5"));
    card.commands().save->click();
    EXPECT_EQ(dialogs.messages.back(),
              (Message{MessageKind::Information, S("La scheda corrente è stata salvata in archivio.")}));
    EXPECT_EQ(card.position()->text(), S("1"));
    const RecordBuffer stored = storedSale(1);
    EXPECT_EQ(stored.text(sale::AnnoRit), S("2024"));
    EXPECT_EQ(stored.text(sale::DataRit), S("05/03/2024"));
    EXPECT_EQ(stored.text(sale::OraRit), S("10:30"));
    EXPECT_EQ(stored.text(sale::Importo), S("10,50"));
    EXPECT_EQ(stored.text(sale::Tipologia), QString(50, QLatin1Char('t')));

    set(sale::Note, "Consegnato");
    card.commands().save->click();
    EXPECT_EQ(dialogs.messages.back(),
              (Message{MessageKind::Information,
                       S("Le modifiche apportate alla scheda corrente sono state salvate in archivio.")}));
    EXPECT_EQ(fileBytes(kSales2024).size(), kSaleLayout.size());
    EXPECT_EQ(storedSale(1).text(sale::Note), S("Consegnato"));
}

// An amount the save cannot store as given is refused, naming it, and
// nothing is written: a paste that is not a number, saved while typed (never
// stored as "0,00"), and one set past the typing cap (never stored cut). An
// empty amount is still stored as "0,00".
TEST_F(RegistroTest, AnAmountItCannotStoreAsGivenIsRefused) {
    writeSales({sale("12/12/2024", "09:15", "A-1", "5,00")});
    const QByteArray before = fileBytes(kSales2024);
    ASSERT_TRUE(showActive(card));
    QLineEdit* importo = card.form().edit(sale::Importo);
    QStringList given = kNotAmounts;
    given << kTooLongAmount;
    for (const QString& amount : given) {
        SCOPED_TRACE(amount.toStdString());
        card.card().newCard();
        fillValid();
        if (amount == kTooLongAmount) {
            importo->setFocus();
            importo->setText(amount);
        } else {
            pasteInto(importo, amount);
        }
        dialogs.messages.clear();
        card.commands().save->click();
        EXPECT_EQ(dialogs.messages, (std::vector<Message>{{MessageKind::Warning, InvalidValuesMessage(S("l'importo"))}}));
        EXPECT_TRUE(importo->hasFocus());
        if (amount != kTooLongAmount) {
            EXPECT_EQ(importo->text(), amount);
        }
        EXPECT_EQ(fileBytes(kSales2024), before);
        EXPECT_EQ(card.position()->text(), QString());
    }
    importo->clear();
    card.commands().save->click();
    EXPECT_EQ(card.position()->text(), S("2"));
    EXPECT_EQ(storedSale(2).text(sale::Importo), S("0,00"));
}

// The warning's box takes the focus from the amount while it is open: the
// amount the user gave is still in the field afterwards, and a second Save
// refuses it again instead of storing zero.
TEST_F(RegistroTest, ARefusedAmountIsStillThereAfterTheBox) {
    ActivatingDialogs boxes;
    setDialogs(&boxes);
    const auto back = qScopeGuard([this] { setDialogs(&dialogs); });
    ASSERT_TRUE(showActive(card));
    QLineEdit* importo = card.form().edit(sale::Importo);
    for (const QString& amount : kNotAmounts) {
        SCOPED_TRACE(amount.toStdString());
        card.card().newCard();
        fillValid();
        pasteInto(importo, amount);
        for (int save = 0; save < 2; ++save) {
            boxes.messages.clear();
            card.commands().save->click();
            EXPECT_EQ(boxes.messages,
                      (std::vector<Message>{{MessageKind::Warning, InvalidValuesMessage(S("l'importo"))}}));
            EXPECT_EQ(importo->text().toStdString(), amount.toStdString());
            EXPECT_TRUE(importo->hasFocus());
        }
        EXPECT_FALSE(QFile::exists(path(kSales2024)));
    }
}

// A month pasted in another case is judged at Save by the month's check, as
// the day is by the date's: the list is exact-case. A record's own month
// passes in any case and is stored as it stands.
TEST_F(RegistroTest, APastedMonthIsJudgedAtSave) {
    ASSERT_TRUE(showActive(card));
    fillValid();
    QComboBox* mese = card.form().combo(sale::MeseRit);
    pasteInto(mese, S("marzo"));
    card.commands().save->click();
    EXPECT_EQ(dialogs.messages, (std::vector<Message>{{MessageKind::Warning, kMonthFromListMessage}}));
    EXPECT_EQ(mese->currentText(), S("marzo"));
    EXPECT_TRUE(mese->hasFocus());
    EXPECT_FALSE(QFile::exists(path(kSales2024)));
    mese->setCurrentIndex(2);
    card.commands().save->click();
    EXPECT_EQ(storedSale(1).text(sale::MeseRit), S("Marzo"));

    RecordBuffer stored = storedSale(1);
    stored.setText(sale::MeseRit, S("marzo"));
    card.card().loadRecord(stored, 1);
    card.commands().save->click();
    EXPECT_EQ(dialogs.last(), (Message{MessageKind::Information, kUpdatedMessage}));
    EXPECT_EQ(storedSale(1).text(sale::MeseRit), S("marzo"));
}

TEST_F(RegistroTest, ANewCardIsDatedTodayWhateverYearIsOpen) {
    clock.current = QDateTime(QDate(2025, 11, 9), QTime(8, 7, 6));
    set(sale::Codice, "X");
    set(sale::Importo, "99,00");
    card.commands().newCard->click();
    EXPECT_EQ(text(sale::GiornoRit), S("09"));
    EXPECT_EQ(text(sale::MeseRit), S("Novembre"));
    EXPECT_EQ(text(sale::OreRit), S("08"));
    EXPECT_EQ(text(sale::MinutiRit), S("07"));
    EXPECT_EQ(text(sale::Importo), S("0,00"));
    EXPECT_EQ(text(sale::Codice), QString());
    EXPECT_EQ(text(sale::AnnoRit), S("2024"));
    EXPECT_EQ(card.position()->text(), QString());
    for (int f : {sale::GiornoRit, sale::MeseRit, sale::OreRit, sale::MinutiRit}) {
        EXPECT_EQ(card.form().combo(f)->currentIndex(), -1);
    }
    // Saved, it carries the open year with today's day and month.
    set(sale::Codice, "P-205");
    set(sale::Tipologia, "Pneumatico");
    set(sale::Cliente, "Rossi Mario");
    set(sale::CodFisc, "RSSMRA80A01H501U");
    card.commands().save->click();
    EXPECT_EQ(storedSale(1).text(sale::DataRit), S("09/11/2024"));
    EXPECT_EQ(storedSale(1).text(sale::Importo), S("0,00"));
}

TEST_F(RegistroTest, DuplicateKeepsTheSaleWithoutItsDateAndTime) {
    ASSERT_TRUE(showActive(card));
    card.commands().duplicate->click();
    EXPECT_EQ(dialogs.last(),
              (Message{MessageKind::Warning, S("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo "
                                               "che questa è stata inserita in archivio.")}));
    fillValid();
    card.commands().save->click();
    card.commands().duplicate->click();
    EXPECT_EQ(dialogs.last(), (Message{MessageKind::Information,
                                       S("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                                         "Al termine premere Salva per inserire la scheda in archivio.")}));
    for (int f : {sale::GiornoRit, sale::MeseRit, sale::OreRit, sale::MinutiRit}) EXPECT_EQ(text(f), QString());
    EXPECT_EQ(text(sale::Codice), S("P-205"));
    EXPECT_EQ(card.position()->text(), QString());
    EXPECT_TRUE(card.form().combo(sale::GiornoRit)->hasFocus());
}

// Browsing shows the year each record holds, not the one opened.
TEST_F(RegistroTest, BrowsingShowsTheStoredYear) {
    writeSales({sale("12/12/2023", "09:15", "A-1", "5,00")});
    card.commands().first->click();
    EXPECT_EQ(text(sale::AnnoRit), S("2023"));
    EXPECT_EQ(text(sale::DataRit), S("12/12/2023"));
    EXPECT_EQ(text(sale::OraRit), S("09:15"));
    EXPECT_EQ(card.position()->text(), S("1"));
}

// The customer picker gives seven fields, the payment among them; the article
// picker four, its price with VAT as the amount. Nothing else changes.
TEST_F(RegistroTest, BothPickersHandTheirRecordsToTheCard) {
    RecordBuffer customer(kCustomerLayout);
    const std::pair<int, const char*> customerTexts[] = {
        {customer::Cliente, "Bianchi Anna"}, {customer::CodFisc, "BNCNNA70B41F205X"}, {customer::Zona, "Nord"},
        {customer::Email, "anna@example.it"}, {customer::TelCel, "347 000111"}, {customer::Recapito, "02 123456"},
        {customer::Estremi, "Bonifico"},      {customer::Note, "non copiare"},
    };
    for (const auto& [f, t] : customerTexts) customer.setText(f, S(t));
    set(sale::Note, "mia nota");
    ASSERT_TRUE(CustomerPickTargets::handBack(Marker::Registro, {customer, 4}));
    EXPECT_EQ(text(sale::Cliente), S("Bianchi Anna"));
    EXPECT_EQ(text(sale::CodFisc), S("BNCNNA70B41F205X"));
    EXPECT_EQ(text(sale::Zona), S("Nord"));
    EXPECT_EQ(text(sale::Email), S("anna@example.it"));
    EXPECT_EQ(text(sale::TelCel), S("347 000111"));
    EXPECT_EQ(text(sale::Recapito), S("02 123456"));
    EXPECT_EQ(text(sale::Pagamento), S("Bonifico"));
    EXPECT_EQ(text(sale::Note), S("mia nota"));
    EXPECT_EQ(card.position()->text(), QString());

    RecordBuffer product(kProductLayout);
    product.setText(product::Codice, S("P-205"));
    product.setText(product::Tipologia, QString(250, QLatin1Char('t')));
    product.setText(product::Descrizione, S("Invernale 205/55"));
    product.setText(product::Prezzo, S("80,00"));
    product.setText(product::Prezzo_con_Iva, S("97,60"));
    ASSERT_TRUE(ArticlePickTargets::handBack(Marker::Registro, {product, 9}));
    EXPECT_EQ(text(sale::Codice), S("P-205"));
    EXPECT_EQ(text(sale::Descrizione), S("Invernale 205/55"));
    EXPECT_EQ(text(sale::Importo), S("97,60"));
    EXPECT_EQ(text(sale::Cliente), S("Bianchi Anna"));
    EXPECT_EQ(card.position()->text(), QString());
    // A type of 250 characters is stored cut to 50.
    set(sale::GiornoRit, "05");
    set(sale::MeseRit, "Marzo");
    card.commands().save->click();
    EXPECT_EQ(storedSale(1).text(sale::Tipologia), QString(50, QLatin1Char('t')));
}

// The import pictures open the other modules' pickers through their openers.
TEST_F(RegistroTest, TheImportPicturesOpenThePickersOfTheOtherModules) {
    std::vector<std::pair<QString, PickerRequest>> asked;
    for (const QString& window : {PickerWindow::TrovaClienti, PickerWindow::ImportaMagazzino}) {
        PickerOpeners::registerTarget(window,
                                      [&asked, window](const PickerRequest& r) { asked.push_back({window, r}); });
    }
    card.form().button(S("impCliente"))->click();
    card.form().button(S("impArticolo"))->click();
    PickerOpeners::unregisterTarget(PickerWindow::TrovaClienti);
    PickerOpeners::unregisterTarget(PickerWindow::ImportaMagazzino);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].first, PickerWindow::TrovaClienti);
    EXPECT_EQ(asked[0].second.marker, Marker::Registro);
    EXPECT_EQ(asked[1].first, PickerWindow::ImportaMagazzino);
    EXPECT_EQ(asked[1].second.marker, Marker::Registro);
    EXPECT_EQ(asked[1].second.quantity, S("1"));
    EXPECT_EQ(asked[1].second.parent, &card);
}

// The e-mail: the required fields in their order, then one link whose parts,
// decoded, are the address, the subject and the body word for word, however
// many "&", "?", "#", apostrophes and accents the card holds.
TEST_F(RegistroTest, TheEmailLinkCarriesTheBodyAsTyped) {
    const std::pair<int, const char*> required[] = {
        {sale::GiornoRit, "il giorno della data di vendita"},
        {sale::MeseRit, "il mese della data di vendita"},
        {sale::OreRit, "l'ora della vendita"},
        {sale::MinutiRit, "i minuti primi dell'ora della vendita"},
        {sale::Codice, "il codice dell'articolo venduto"},
        {sale::Descrizione, "la descrizione dell'articolo venduto"},
        {sale::Importo, "il prezzo dell'articolo venduto"},
        {sale::Cliente, "cognome e nome del cliente"},
        {sale::Email, "l'indirizzo e-mail del cliente"},
    };
    auto fill = [this] {
        fillValid();
        set(sale::Descrizione, "Gomme & cerchi? #2 dell'anno, già montati");
        set(sale::Importo, " 97,60 ");
        set(sale::Email, "  anna@example.it ");
    };
    ASSERT_TRUE(showActive(card));
    for (const auto& [field, item] : required) {
        SCOPED_TRACE(item);
        fill();
        set(field, " ");
        dialogs.messages.clear();
        click(card, "cmdEmail");
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0],
                  (Message{MessageKind::Warning,
                           S("Attenzione: per inviare l'e-mail è necessario indicare ") + S(item) + S(".")}));
        EXPECT_EQ(QApplication::focusWidget(), card.form().control(field));
    }
    EXPECT_TRUE(desktop.opened.isEmpty());

    fill();
    dialogs.messages.clear();
    click(card, "cmdEmail");
    EXPECT_TRUE(dialogs.messages.empty());
    ASSERT_EQ(desktop.opened.size(), 1);
    const QString link = desktop.opened[0];
    ASSERT_TRUE(link.startsWith(S("mailto:anna@example.it?subject=Conferma%20acquisto&body="))) << link.toStdString();
    // One "?" and one "&" of its own: what the user typed is encoded.
    EXPECT_EQ(link.count(QLatin1Char('?')), 1);
    EXPECT_EQ(link.count(QLatin1Char('&')), 1);
    EXPECT_FALSE(link.contains(QLatin1Char('#')));
    const QString body = QUrl::fromPercentEncoding(link.mid(link.indexOf(S("&body=")) + 6).toLatin1());
    EXPECT_EQ(body, S("Gentile Sig. Rossi Mario, con la presente le confermiamo la corretta registrazione del suo "
                      "acquisto effettuato in data 05 Marzo 2024 alle ore 10:30 relativo all'articolo con codice n. "
                      "P-205 al prezzo convenuto di euro 97,60 con le seguenti caratteristiche: Gomme & cerchi? #2 "
                      "dell'anno, già montati. Ringraziandola per la preferenza accordataci, le porgiamo cordiali "
                      "saluti."));
    // The card's e-mail never touches the file.
    EXPECT_FALSE(QFile::exists(path(kSales2024)));
}

// The year menu hands the year to the card and shows it; its second box opens
// the profit summary whatever the year field holds.
TEST_F(RegistroTest, TheYearMenuOpensTheCardOrTheProfitSummary) {
    int mainMenu = 0;
    setMainMenuShower([&mainMenu] { ++mainMenu; });
    TfrmMenuRiepCosti summary;
    TfrmMenuRegistro menu;
    menu.registerUnder(ModuleTile::MenuRegistro);
    moduleWindow(ModuleTile::MenuRegistro)->openedFromMenu();
    menu.show();
    EXPECT_EQ(menu.yearField()->text(), S("2024"));
    menu.yearField()->setText(S("2013"));
    set(sale::Codice, "vecchio");
    click(menu, "btnApriFatture");
    EXPECT_FALSE(menu.isVisible());
    EXPECT_TRUE(card.isVisible());
    EXPECT_EQ(card.windowTitle(), S(" Quorvane 3.0 - Registro vendite anno 2013"));
    EXPECT_EQ(text(sale::AnnoRit), S("2013"));
    EXPECT_EQ(card.file(), path(S("2013.ven")));
    EXPECT_EQ(text(sale::Codice), QString());
    EXPECT_FALSE(QFile::exists(path(S("2013.ven"))));

    moduleWindow(ModuleTile::MenuRegistro)->openedFromMenu();
    menu.show();
    menu.yearField()->setText(S("13"));
    click(menu, "btnApriFatture");
    EXPECT_EQ(dialogs.last(),
              (Message{MessageKind::Warning, S("Attenzione: indicare l'anno solare utilizzando quattro cifre.")}));
    EXPECT_TRUE(menu.isVisible());
    menu.yearField()->clear();
    click(menu, "btnApriRiepStats");
    EXPECT_FALSE(menu.isVisible());
    EXPECT_TRUE(summary.isVisible());
    EXPECT_EQ(menu.lblMemory()->text(), S("stat_profitti"));
    EXPECT_EQ(mainMenu, 0);
    setMainMenuShower({});
}

}  // namespace
}  // namespace qv::test
