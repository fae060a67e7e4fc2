// The three entry windows: their checks in order as one table, the record
// each appends read back by its layout, the keys that must not close them,
// the year's file, and the failures that confirm nothing.
#include <QScopeGuard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QtTest/QTest>
#include <functional>
#include <memory>

#include "ActionsFixture.h"
#include "common/records/AppointmentRecord.h"
#include "common/records/CallRecord.h"
#include "common/records/SaleRecord.h"
#include "common/ui/window/ArchiveGuard.h"
#include "customer_actions/InserisciReg.h"
#include "customer_actions/InserisciSca.h"
#include "customer_actions/InserisciTel.h"
#include "support/CardSaves.h"
#include "support/TabStops.h"
#include "support/WritesFail.h"

namespace qv::test {
namespace {

// The text of a named field or pick list, and setting it as typing would end.
QString textOf(const QWidget& w, const char* name) {
    QWidget* c = child(w, name);
    if (auto* edit = qobject_cast<QLineEdit*>(c)) return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(c)) return combo->currentText();
    if (auto* label = qobject_cast<QLabel*>(c)) return label->text();
    return {};
}

void put(QWidget& w, const char* name, const QString& text) {
    QWidget* c = child(w, name);
    if (auto* edit = qobject_cast<QLineEdit*>(c)) edit->setText(text);
    if (auto* combo = qobject_cast<QComboBox*>(c)) combo->setEditText(text);
}

using Fill = std::function<void(QWidget&)>;
Fill set(const char* name, const QString& text) {
    return [name, text](QWidget& w) { put(w, name, text); };
}
Fill set2(const char* a, const QString& ta, const char* b, const QString& tb) {
    return [=](QWidget& w) {
        put(w, a, ta);
        put(w, b, tb);
    };
}

struct Step {
    const char* what;
    Fill breakIt;
    Message message;
    const char* focus;
};

const QString kMust = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
Message warn(const QString& rest) { return {MessageKind::Warning, kMust + rest}; }

// The head's checks, worded for what the window records: the day and month
// "of the call", the hour "of the call" or "of the appointment", and the
// minutes each window words its own way.
std::vector<Step> headSteps(const QString& of, const QString& hourOf, const QString& minutesEmpty,
                            const QString& minutesShort) {
    return {
        {"year of three digits", set("lblAnno", "202"),
         warn("l'anno solare utilizzando quattro cifre."), "lblAnno"},
        {"day empty", set("txtGiorno", ""), warn("il giorno " + of + "."), "txtGiorno"},
        {"day of one digit", set("txtGiorno", "5"), warn("il giorno " + of + " usando due cifre."), "txtGiorno"},
        {"month empty", set("txtMese", ""), warn("il mese " + of + "."), "txtMese"},
        {"hours empty", set("txtOreApp", ""), warn("l'ora " + hourOf + "."), "txtOreApp"},
        {"minutes empty", set("txtMinutiApp", ""), warn(minutesEmpty), "txtMinutiApp"},
        {"hours of one digit", set("txtOreApp", "9"), warn("l'ora " + hourOf + " usando due cifre."), "txtOreApp"},
        {"minutes of one digit", set("txtMinutiApp", "7"), warn(minutesShort), "txtMinutiApp"},
    };
}

std::vector<Step> dateSteps() {
    return {
        {"month not from the list", set("txtMese", "Marzolino"),
         {MessageKind::Warning,
          QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.\n\r\n\rPer poter salvare la scheda è "
                         "necessario indicare una data valida.")},
         "txtMese"},
        {"a day the month lacks", set2("txtGiorno", "31", "txtMese", "Febbraio"),
         {MessageKind::Plain,
          QStringLiteral("Attenzione: la data 31/02/2024 non esiste.\n\r\n\rPer poter salvare la scheda è "
                         "necessario indicare una data valida.")},
         "txtGiorno"},
    };
}

std::vector<Step> join(std::vector<Step> a, const std::vector<Step>& b, const std::vector<Step>& c) {
    a.insert(a.end(), b.begin(), b.end());
    a.insert(a.end(), c.begin(), c.end());
    return a;
}

struct EntryCase {
    const char* name;
    std::function<EntryWindow*()> make;
    QString fileName;
    const char* firstField;
    QStringList chainAfterMinutes;
    Fill fillValid;  // on top of the customer's fields the card fills
    std::vector<Step> steps;
    const char* amount = nullptr;  // the amount field, where there is one
    // Where Tab goes after the minutes, when not Return's way: the boxes of
    // the left column, then the right's.
    QStringList tabAfterMinutes = {};
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

const QStringList kHeadChain = {"txtGiorno", "txtMese", "lblAnno", "txtOreApp", "txtMinutiApp"};

const EntryCase kCases[] = {
    {"Tel", [] { return new TfrmInserisciTel; }, "2024.tel", "txtOggetto",
     {"txtOggetto", "txtProdotti", "txtRisposta", "txtGrado", "txtConclusioni", "txtDurata", "txtCliente",
      "txtCodFisc", "txtZona", "txtTelCel", "txtRecapito", "txtEmail", "txtOperatore", "txtNote"},
     set("txtOggetto", "Proposta polizza"),
     join(headSteps("della chiamata", "della chiamata", "i minuti primi dell'ora della chiamata.",
                    "i minuti prima dell'ora della chiamata usando due cifre."),
          {{"subject", set("txtOggetto", "  "), warn("l'oggetto della chiamata."), "txtOggetto"},
           {"customer", set("txtCliente", ""), warn("cognome e nome del cliente."), "txtCliente"},
           {"fiscal code", set("txtCodFisc", ""), warn("il codice fiscale del cliente."), "txtCodFisc"}},
          dateSteps())},
    {"Reg", [] { return new TfrmInserisciReg; }, "2024.ven", "txtCodice",
     // The description before the type, unlike on the sales card.
     {"txtCodice", "txtDescrizione", "txtTipologia", "txtConsegna", "txtImporto", "txtPagamento", "txtCliente",
      "txtCodFisc", "txtZona", "txtTelCel", "txtRecapito", "txtEmail", "txtOperatore", "txtNote"},
     set2("txtCodice", "ART-01", "txtTipologia", "Servizio"),
     join(headSteps("della vendita", "della vendita", "i minuti primi dell'ora della vendita.",
                    "i minuti prima dell'ora della vendita usando due cifre."),
          {{"article code", set("txtCodice", ""), warn("il codice dell'articolo venduto."), "txtCodice"},
           {"article type", set("txtTipologia", ""), warn("la tipologia dell'articolo venduto."), "txtTipologia"},
           {"customer", set("txtCliente", ""), warn("cognome e nome del cliente."), "txtCliente"},
           {"fiscal code", set("txtCodFisc", ""), warn("il codice fiscale del cliente."), "txtCodFisc"}},
          dateSteps()),
     "txtImporto"},
    {"Sca", [] { return new TfrmInserisciSca; }, "2024.sca", "txtAvviso",
     {"txtAvviso", "txtPagatore", "txtCodFisc", "txtNumTessera", "txtTelCel", "txtRecapito", "txtAnticipi",
      "txtComplessivo", "txtBeneficiario", "txtDettagli", "txtNote", "txtCosto", "txtOfficina"},
     [](QWidget& w) {
         put(w, "txtGiorno", "12");
         put(w, "txtMese", "Aprile");
         put(w, "txtDettagli", "Sopralluogo");
     },
     join(headSteps("della scadenza", "dell'appuntamento", "i minuti dell'ora dell'appuntamento.",
                    "i minuti dell'ora dell'appuntamento usando due cifre."),
          {{"notice days", set("txtAvviso", ""), warn("i giorni di preavviso."), "txtAvviso"},
           {"customer", set("txtPagatore", ""), warn("il nome del cliente."), "txtPagatore"},
           {"fiscal code", set("txtCodFisc", ""), warn("il codice fiscale del cliente."), "txtCodFisc"},
           {"cause", set("txtDettagli", ""), warn("la causale della scadenza."), "txtDettagli"}},
          dateSteps()),
     "txtCosto",
     {"txtAvviso", "txtAnticipi", "txtComplessivo", "txtBeneficiario", "txtDettagli", "txtNote", "txtPagatore",
      "txtCodFisc", "txtNumTessera", "txtTelCel", "txtRecapito", "txtCosto", "txtOfficina"}},
};

class EntryWindowTest : public SeamTest, public ::testing::WithParamInterface<EntryCase> {
protected:
    EntryWindowTest() { fresh(); }
    // A new window as the customer card opens it: filled from the customer,
    // then shown.
    void fresh() {
        window_.reset(GetParam().make());
        window_->fillFrom(customerRossi());
        window_->opened();
    }
    EntryWindow& window() { return *window_; }

private:
    std::unique_ptr<EntryWindow> window_;
};

INSTANTIATE_TEST_SUITE_P(Entries, EntryWindowTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With steps k and after all failing, step k speaks: its box, its text, its
// focus; nothing is written and the window stays. A valid window then saves.
TEST_P(EntryWindowTest, ChecksRunInTheirOrder) {
    const EntryCase& c = GetParam();
    for (int k = int(c.steps.size()) - 1; k >= 0; --k) {
        SCOPED_TRACE(c.steps[size_t(k)].what);
        fresh();
        ASSERT_TRUE(showActive(window()));
        c.fillValid(window());
        for (int j = int(c.steps.size()) - 1; j >= k; --j) c.steps[size_t(j)].breakIt(window());
        dialogs.messages.clear();
        click(window(), "btnChiudi");
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0], c.steps[size_t(k)].message);
        EXPECT_TRUE(child(window(), c.steps[size_t(k)].focus)->hasFocus());
        EXPECT_FALSE(QFile::exists(path(c.fileName))) << "a failed check writes nothing";
        EXPECT_TRUE(window().isVisible());
    }
    fresh();
    c.fillValid(window());
    dialogs.messages.clear();
    click(window(), "btnChiudi");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Information);
    EXPECT_EQ(window().result(), QDialog::Accepted);
    EXPECT_EQ(QFile(path(c.fileName)).size(), window().form().layout()->size());
}

// What the save cannot store as given is refused, nothing is written and
// the window stays: a month pasted in another case (its list is exact-case)
// and, where there is an amount, a paste that is not a number saved while
// typed (never stored as "0,00") or an amount set past the typing cap (never
// stored cut).
TEST_P(EntryWindowTest, WhatCannotBeStoredAsGivenIsRefused) {
    const EntryCase& c = GetParam();
    struct Given {
        const char* field;
        QString text;
        bool pasted;
        Message said;
    };
    std::vector<Given> given = {{"txtMese", QStringLiteral("marzo"), true, {MessageKind::Warning, kMonthFromListMessage}}};
    if (c.amount) {
        const Message refused{MessageKind::Warning, InvalidValuesMessage(QStringLiteral("l'importo"))};
        for (const QString& amount : kNotAmounts) given.push_back({c.amount, amount, true, refused});
        given.push_back({c.amount, kTooLongAmount, false, refused});
    }
    for (const Given& g : given) {
        SCOPED_TRACE(g.text.toStdString());
        fresh();
        ASSERT_TRUE(showActive(window()));
        c.fillValid(window());
        QWidget* field = child(window(), g.field);
        if (g.pasted) {
            pasteInto(field, g.text);
        } else {
            field->setFocus();
            put(window(), g.field, g.text);
        }
        dialogs.messages.clear();
        click(window(), "btnChiudi");
        EXPECT_EQ(dialogs.messages, std::vector<Message>{g.said});
        EXPECT_TRUE(field->hasFocus());
        if (g.pasted) {
            EXPECT_EQ(textOf(window(), g.field), g.text);
        }
        EXPECT_FALSE(QFile::exists(path(c.fileName)));
        EXPECT_TRUE(window().isVisible());
    }
}

// The warning's box takes the focus from the amount while it is open: the
// amount the user gave is still in the field afterwards, and a second
// "Applica e chiudi" refuses it again instead of storing zero.
TEST_P(EntryWindowTest, ARefusedAmountIsStillThereAfterTheBox) {
    const EntryCase& c = GetParam();
    if (!c.amount) GTEST_SKIP() << "no amount";
    ActivatingDialogs boxes;
    setDialogs(&boxes);
    const auto back = qScopeGuard([this] { setDialogs(&dialogs); });
    const Message refused{MessageKind::Warning, InvalidValuesMessage(QStringLiteral("l'importo"))};
    for (const QString& amount : kNotAmounts) {
        SCOPED_TRACE(amount.toStdString());
        fresh();
        ASSERT_TRUE(showActive(window()));
        c.fillValid(window());
        pasteInto(child(window(), c.amount), amount);
        for (int save = 0; save < 2; ++save) {
            boxes.messages.clear();
            click(window(), "btnChiudi");
            EXPECT_EQ(boxes.messages, std::vector<Message>{refused});
            EXPECT_EQ(textOf(window(), c.amount).toStdString(), amount.toStdString());
        }
        EXPECT_FALSE(QFile::exists(path(c.fileName)));
    }
}

// Return walks day, month, year, hours, minutes, then the window's own
// fields, and back to the day; neither Return nor Escape closes the window.
TEST_P(EntryWindowTest, ReturnWalksTheChainAndNoKeyCloses) {
    const EntryCase& c = GetParam();
    QStringList chain;
    for (QWidget* w : window().form().returnChain()) chain << w->objectName();
    EXPECT_EQ(chain, kHeadChain + c.chainAfterMinutes);
    ASSERT_TRUE(showActive(window()));
    EXPECT_TRUE(child(window(), c.firstField)->hasFocus());
    // Each field shows its frame while it has the focus: the year's is effAnno.
    for (const char* frame : {"effGiorno", "effMese", "effAnno", "effOreApp", "effMinutiApp"}) child(window(), frame);
    const auto& fields = window().form().returnChain();
    for (size_t i = 0; i < fields.size(); ++i) {
        fields[i]->setFocus();
        QTest::keyClick(fields[i], Qt::Key_Return);
        EXPECT_TRUE(fields[(i + 1) % fields.size()]->hasFocus()) << chain[qsizetype(i)].toStdString();
        EXPECT_TRUE(window().isVisible());
    }
    QTest::keyClick(&window(), Qt::Key_Escape);
    window().close();
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_FALSE(QFile::exists(path(c.fileName)));
    click(window(), "btnAnnulla");
    EXPECT_FALSE(window().isVisible());
    EXPECT_FALSE(QFile::exists(path(c.fileName))) << "Annulla writes nothing";
}

// Tab follows the screen: the date and time, each box of the left column top
// to bottom, then the right column's, then the buttons.
TEST_P(EntryWindowTest, TabFollowsTheScreen) {
    const EntryCase& c = GetParam();
    ASSERT_TRUE(showActive(window()));
    const QStringList boxes = c.tabAfterMinutes.isEmpty() ? c.chainAfterMinutes : c.tabAfterMinutes;
    EXPECT_EQ(tabOrderFrom(window(), "txtGiorno"), kHeadChain + boxes + QStringList({"btnAnnulla", "btnChiudi"}));
}

// Every stop Tab walks has a name of its own: the year and the month, which
// have no caption of their own, too.
TEST_P(EntryWindowTest, EveryTabStopHasAName) {
    ASSERT_TRUE(showActive(window()));
    child(window(), "txtGiorno")->setFocus();
    ExpectEveryTabStopNamed();
}

// The year must be four digits; another year saves into its own file,
// created as its first record, and saving twice gives two records.
TEST_P(EntryWindowTest, TheYearNamesTheFile) {
    const EntryCase& c = GetParam();
    const QString other = QStringLiteral("2023") + c.fileName.mid(4);
    for (const char* bad : {"2O24", "20245", " 202"}) {
        SCOPED_TRACE(bad);
        c.fillValid(window());
        put(window(), "lblAnno", QString::fromLatin1(bad));
        dialogs.messages.clear();
        click(window(), "btnChiudi");
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text, kEntryYearMessage);
    }
    for (int time = 1; time <= 2; ++time) {
        c.fillValid(window());
        put(window(), "lblAnno", QStringLiteral("2023"));
        click(window(), "btnChiudi");
        EXPECT_EQ(window().position(), QString::number(time));
    }
    EXPECT_EQ(window().file(), path(other));
    const QByteArray bytes = fileBytes(other);
    ASSERT_EQ(bytes.size(), 2 * window().form().layout()->size());
    EXPECT_EQ(bytes.left(bytes.size() / 2), bytes.mid(bytes.size() / 2)) << "the same data twice: two equal records";
    EXPECT_FALSE(QFile::exists(path(c.fileName)));
}

// A file that cannot be opened, or a write that fails: the archive-access
// message in an error box, no confirmation, the window open with its texts.
TEST_P(EntryWindowTest, AFailedFileConfirmsNothing) {
    const EntryCase& c = GetParam();
    ASSERT_TRUE(showActive(window()));
    c.fillValid(window());
    ASSERT_TRUE(QDir(folder()).mkdir(c.fileName));
    click(window(), "btnChiudi");
    EXPECT_EQ(dialogs.texts(), QStringList{kArchiveAccessMessage});
    EXPECT_EQ(dialogs.last().kind, MessageKind::Error);
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(window().position(), QString());
    ASSERT_TRUE(QDir(folder()).rmdir(c.fileName));

    dialogs.messages.clear();
    {
        WritesFail full;
        click(window(), "btnChiudi");
    }
    EXPECT_EQ(dialogs.texts(), QStringList{kArchiveAccessMessage});
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(textOf(window(), "txtCodFisc"), kCode);

    // Once the disk takes it, the record is whole, over what the failed write left.
    click(window(), "btnChiudi");
    EXPECT_EQ(dialogs.last().kind, MessageKind::Information);
    EXPECT_EQ(fileBytes(c.fileName).size(), window().form().layout()->size());
    EXPECT_EQ(window().position(), QStringLiteral("1"));
}

// What each window appends, read back by the register's own layout.
class EntryRecordTest : public SeamTest {
protected:
    template <typename Window>
    std::unique_ptr<Window> opened() {
        auto w = std::make_unique<Window>();
        w->fillFrom(customerRossi());
        w->opened();
        return w;
    }
};

TEST_F(EntryRecordTest, ACallDatedNowWithTheCustomersData) {
    auto w = opened<TfrmInserisciTel>();
    put(*w, "txtOggetto", "Proposta polizza casa");
    put(*w, "txtNote", "  richiamare  ");
    click(*w, "btnChiudi");
    EXPECT_EQ(dialogs.last(), (Message{MessageKind::Information, kCallEntrySaved}));
    using namespace call;
    const RecordBuffer r = storedRecord(QStringLiteral("2024.tel"), kCallLayout, 1);
    const std::map<int, QString> expected = {
        {GiornoRit, "05"}, {MeseRit, "Marzo"}, {AnnoRit, "2024"}, {DataRit, "05/03/2024"}, {OreRit, "14"},
        {MinutiRit, "05"}, {OraRit, "14:05"}, {Oggetto, "Proposta polizza casa"}, {Cliente, "Rossi Mario"},
        {CodFisc, kCode}, {Zona, QString::fromUtf8("Forlì centro")}, {Recapito, "0543 123456"},
        {TelCel, "333 1234567"}, {Email, "mario.rossi@example.it"}, {Note, "richiamare"}};
    for (int f = 0; f < kCallLayout.fieldCount(); ++f) {
        EXPECT_EQ(r.text(f), expected.count(f) ? expected.at(f) : QString()) << kCallLayout.name(f);
    }
}

TEST_F(EntryRecordTest, ASaleWithItsAmountAndTheWholePaymentMethod) {
    auto w = opened<TfrmInserisciReg>();
    put(*w, "txtCodice", "ART-01");
    put(*w, "txtTipologia", "Servizio");
    put(*w, "txtImporto", "12");  // shown "12,00" once left, as the save leaves it
    click(*w, "btnChiudi");
    EXPECT_EQ(dialogs.last(), (Message{MessageKind::Information, kSaleEntrySaved}));
    const RecordBuffer r = storedRecord(QStringLiteral("2024.ven"), kSaleLayout, 1);
    EXPECT_EQ(r.text(sale::Importo), QStringLiteral("12,00"));
    EXPECT_EQ(r.text(sale::Pagamento), QString(200, QLatin1Char('B')));
    EXPECT_EQ(r.text(sale::DataRit), QStringLiteral("05/03/2024"));
    EXPECT_EQ(r.text(sale::Cliente), QStringLiteral("Rossi Mario"));

    auto empty = opened<TfrmInserisciReg>();
    put(*empty, "txtCodice", "ART-02");
    put(*empty, "txtTipologia", "Servizio");
    put(*empty, "txtImporto", "");
    click(*empty, "btnChiudi");
    EXPECT_EQ(storedRecord(QStringLiteral("2024.ven"), kSaleLayout, 2).text(sale::Importo), QStringLiteral("0,00"));
}

TEST_F(EntryRecordTest, AnAppointmentAwaitingNothingAndUnpaid) {
    auto w = opened<TfrmInserisciSca>();
    // Nothing dated: the day is missing; the hours and minutes "00" pass.
    EXPECT_EQ(textOf(*w, "txtGiorno"), QString());
    EXPECT_EQ(textOf(*w, "txtOreApp"), QStringLiteral("00"));
    put(*w, "txtDettagli", "Sopralluogo");
    click(*w, "btnChiudi");
    EXPECT_EQ(dialogs.last().text, kMust + QStringLiteral("il giorno della scadenza."));
    put(*w, "txtGiorno", "12");
    put(*w, "txtMese", "Aprile");
    put(*w, "txtCosto", " ");
    click(*w, "btnChiudi");
    EXPECT_EQ(dialogs.last(), (Message{MessageKind::Information, kAppointmentEntrySaved}));
    using namespace appointment;
    const RecordBuffer r = storedRecord(QStringLiteral("2024.sca"), kAppointmentLayout, 1);
    const std::map<int, QString> expected = {
        {Giorno, "12"}, {Mese, "Aprile"}, {Anno, "2024"}, {Data, "12/04/2024"}, {OreApp, "00"},
        {MinutiApp, "00"}, {Ora, "00:00"}, {Avviso, "1"}, {Pagatore, "Rossi Mario"}, {CodFisc, kCode},
        {NumTessera, QString::fromUtf8("Forlì centro")}, {TelCel, "333 1234567"}, {Recapito, "0543 123456"},
        {Dettagli, "Sopralluogo"}, {Officina, QString(150, QLatin1Char('B'))}, {Costo, "0,00"},
        {DaConfermare, "No"}, {Effettuata, "No"}};
    for (int f = 0; f < kAppointmentLayout.fieldCount(); ++f) {
        EXPECT_EQ(r.text(f), expected.count(f) ? expected.at(f) : QString()) << kAppointmentLayout.name(f);
    }
}

}  // namespace
}  // namespace qv::test
