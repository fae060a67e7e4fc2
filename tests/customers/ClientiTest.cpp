// The customer card as the office uses it: typing, saving, browsing, the
// check buttons, the e-mail button, the search's hand-back and the menu.
#include <QCheckBox>
#include <QDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest/QTest>
#include <functional>

#include "common/records/ArchiveError.h"
#include "common/records/CustomerRecord.h"
#include "common/records/RecordBuffer.h"
#include "common/records/RecordFile.h"
#include "common/text/Provinces.h"
#include "common/ui/card/AllegaCartella.h"
#include "common/ui/card/Cartella.h"
#include "common/ui/card/CustomerActions.h"
#include "common/ui/card/Picks.h"
#include "common/ui/card/RegisterCard.h"
#include "common/ui/input/FieldRules.h"
#include "common/ui/lists/SearchWindow.h"
#include "common/ui/print/ReportPrint.h"
#include "common/ui/window/Markers.h"
#include "common/ui/window/ModuleWindows.h"
#include "customers/Clienti.h"
#include "customers/CustomerFiles.h"
#include "support/FakePrinting.h"
#include "support/Fakes.h"
#include "support/MailLinks.h"
#include "support/Widgets.h"

namespace qv::test {
namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

struct Call {
    QString what;
    QString text;
    bool operator==(const Call&) const = default;
};

void PrintTo(const Call& c, std::ostream* os) { *os << c.what.toStdString() << "(" << c.text.toStdString() << ")"; }

// The controls the tests drive, found by name as a person's tools find them.
struct CustomerControls {
    explicit CustomerControls(const QWidget& form) : form_(form) {}
    template <typename T>
    T* c(const char* name) const { return child<T>(form_, name); }
    const QWidget& form_;
#define QV_CONTROL(T, name) T* name = c<T>(#name);
    QV_CONTROL(QLineEdit, txtCliente) QV_CONTROL(QLineEdit, txtDataNasc) QV_CONTROL(QLineEdit, txtComuneNasc)
    QV_CONTROL(QComboBox, txtProvNasc) QV_CONTROL(QLineEdit, txtSesso) QV_CONTROL(QLineEdit, txtIndirizzoRes)
    QV_CONTROL(QComboBox, txtProvRes) QV_CONTROL(QLineEdit, txtCapRes) QV_CONTROL(QLineEdit, txtEmail)
    QV_CONTROL(QLineEdit, txtCodFisc) QV_CONTROL(QLineEdit, txtCarta) QV_CONTROL(QLineEdit, txtPartitaIva)
    QV_CONTROL(QLineEdit, txtIban) QV_CONTROL(QLineEdit, txtQuestioni) QV_CONTROL(QLineEdit, txtNote)
    QV_CONTROL(QCheckBox, chkRicontatta) QV_CONTROL(QLabel, lblFile01) QV_CONTROL(QLabel, lblFile02)
    QV_CONTROL(QLabel, lblFile03) QV_CONTROL(QLabel, lblDesc01) QV_CONTROL(QLabel, lblDesc02)
    QV_CONTROL(QLabel, lblPosizione) QV_CONTROL(QLabel, panInfo)
#undef QV_CONTROL
};

class ClientiTest : public SeamTest {
protected:
    ClientiTest() {
        setMainMenuShower([this] { calls.push_back({QStringLiteral("menu"), {}}); });
    }
    ~ClientiTest() override { setMainMenuShower({}); }

    // Answers the next modal run by noting the dialog and the text of its
    // edit, then closing it.
    void expectDialog(const char* edit) {
        dialogs.modalScripts.push_back([this, edit](QDialog& dialog) {
            auto* field = dialog.findChild<QLineEdit*>(QString::fromLatin1(edit));
            calls.push_back({dialog.objectName(), field ? field->text() : QStringLiteral("<no %1>").arg(edit)});
            return int(QDialog::Rejected);
        });
    }
    template <typename T = QAbstractButton>
    void click(const char* name) {
        T* button = child<T>(form, name);
        ASSERT_TRUE(button);
        button->click();
    }

    QByteArray fileBytes() const {
        QFile file(path(QStringLiteral("Clienti.pro")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The card's record n (1-based) as stored.
    RecordBuffer stored(int n) const {
        RecordBuffer record(kCustomerLayout);
        const QByteArray bytes = fileBytes();
        const int size = kCustomerLayout.size();
        if (bytes.size() >= n * size) record.assign(bytes.constData() + (n - 1) * size);
        return record;
    }

    TfrmClienti form;
    CustomerControls ui{form};
    std::vector<Call> calls;
};

// What each field does with typing: upper-casing, trimming, digits only and
// the typing cap, as a person would type it.
TEST_F(ClientiTest, KeyRulesOfEveryKind) {
    ASSERT_TRUE(showActive(form));
    struct Typing {
        QWidget* field;
        QString typed;
        QString shown;
    };
    const Typing cases[] = {
        {ui.txtProvNasc, S("ab"), S("AB")},      // not in the list, still accepted
        {ui.txtProvRes, S("rm "), S("RM")},      // the blank goes at once
        {ui.txtSesso, S("x"), S("X")},
        {ui.txtCapRes, S("ab1 "), S("AB1 ")},    // upper-cased, not trimmed
        {ui.txtCodFisc, S("rssè "), S("RSSè")},  // only a to z change case
        {ui.txtIban, S(" it60x "), S("IT60X")},
        {ui.txtEmail, S(" Mario@Posta.it "), S("Mario@Posta.it")},
        {ui.txtCarta, S("4111-aa 11"), S("411111")},
        {ui.txtPartitaIva, S("0123456789012"), S("01234567890")},  // digits, capped at 11
        {ui.txtCodFisc, S("ABCDEFGHIJKLMNOPQRS"), S("RSSèABCDEFGHIJKL")},
        {ui.txtCliente, S("de Rossi  "), S("de Rossi  ")},  // a plain field keeps what is typed
    };
    for (const Typing& t : cases) {
        t.field->setFocus();
        typeText(t.field, t.typed);
        const QString shown = qobject_cast<QComboBox*>(t.field) ? qobject_cast<QComboBox*>(t.field)->currentText()
                                                                : qobject_cast<QLineEdit*>(t.field)->text();
        EXPECT_EQ(shown, t.shown) << t.field->objectName().toStdString();
    }
}

// Return walks the fields in record order and from the notes back to the
// name; leaving a province or the e-mail normalises text that came in
// without typing.
TEST_F(ClientiTest, ReturnChainAndLeavingRules) {
    ASSERT_TRUE(showActive(form));
    ui.txtCliente->setFocus();
    QTest::keyClick(ui.txtCliente, Qt::Key_Return);
    EXPECT_TRUE(ui.txtDataNasc->hasFocus());
    ui.txtComuneNasc->setFocus();
    QTest::keyClick(ui.txtComuneNasc, Qt::Key_Return);
    EXPECT_TRUE(ui.txtProvNasc->hasFocus());
    ui.txtProvNasc->setEditText(S(" mi "));
    QTest::keyClick(ui.txtProvNasc, Qt::Key_Return);
    EXPECT_TRUE(ui.txtSesso->hasFocus());
    EXPECT_EQ(ui.txtProvNasc->currentText(), S("MI"));
    ui.txtEmail->setFocus();
    ui.txtEmail->setText(S("  a@b.it "));
    QTest::keyClick(ui.txtEmail, Qt::Key_Return);
    EXPECT_TRUE(ui.txtCodFisc->hasFocus());
    EXPECT_EQ(ui.txtEmail->text(), S("a@b.it"));
    ui.txtNote->setFocus();
    QTest::keyClick(ui.txtNote, Qt::Key_Return);
    EXPECT_TRUE(ui.txtCliente->hasFocus());
}

TEST_F(ClientiTest, ProvinceCombosOfferTheList) {
    ASSERT_EQ(ProvinceCodes().size(), 112);
    for (QComboBox* combo : {ui.txtProvNasc, ui.txtProvRes}) {
        ASSERT_EQ(combo->count(), 112);
        EXPECT_EQ(combo->itemText(0), S("AG"));
        EXPECT_EQ(combo->itemText(85), S("RM"));
        EXPECT_EQ(combo->itemText(111), S("VV"));
    }
}

// Name first, then fiscal code; nothing is written until both are there.
TEST_F(ClientiTest, SaveChecksNameThenFiscalCode) {
    ASSERT_TRUE(showActive(form));
    click("cmdSalva");
    EXPECT_EQ(dialogs.messages, (std::vector<Message>{{MessageKind::Warning, kClienteRequired}}));
    EXPECT_TRUE(ui.txtCliente->hasFocus());

    dialogs.messages.clear();
    ui.txtCliente->setText(S("Rossi Mario"));
    ui.txtCodFisc->setText(S("   "));
    click("cmdSalva");
    EXPECT_EQ(dialogs.messages, (std::vector<Message>{{MessageKind::Warning, kCodFiscRequired}}));
    EXPECT_TRUE(ui.txtCodFisc->hasFocus());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Clienti.pro"))));
    EXPECT_EQ(ui.lblPosizione->text(), QString());
}

// An archive that cannot be opened is reported in an error box, and the card
// keeps what it showed.
TEST_F(ClientiTest, ArchiveFailureUsesTheErrorBox) {
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("Clienti.pro"))));
    ui.txtCliente->setText(S("Rossi Mario"));
    click("cmdPrimo");
    EXPECT_EQ(dialogs.messages, (std::vector<Message>{{MessageKind::Error, kArchiveAccessMessage}}));
    EXPECT_EQ(ui.txtCliente->text(), S("Rossi Mario"));
    EXPECT_EQ(ui.lblPosizione->text(), QString());
}

// Every field reaches its place in the record and comes back; two customers
// with the same fiscal code are both kept.
TEST_F(ClientiTest, AllFieldsRoundTripThroughTheFile) {
    const auto& bindings = form.card().spec().bindings;
    ASSERT_EQ(bindings.size(), size_t(customer::FieldCount));
    for (const CardBinding& b : bindings) {
        const QString value = QStringLiteral("v") + QString::number(b.field);
        if (auto* e = qobject_cast<QLineEdit*>(b.control)) e->setText(value);
        if (auto* c = qobject_cast<QComboBox*>(b.control)) c->setEditText(S("rm"));
        if (auto* l = qobject_cast<QLabel*>(b.control)) l->setText(value);
    }
    ui.txtSesso->setText(S("F"));
    ui.chkRicontatta->setChecked(true);
    ui.txtEmail->setText(S(" m@x.it"));
    click("cmdSalva");
    EXPECT_EQ(dialogs.texts(), QStringList{kInsertedMessage});
    EXPECT_EQ(ui.lblPosizione->text(), S("1"));

    const RecordBuffer first = stored(1);
    EXPECT_EQ(first.text(customer::Cliente), S("v0"));
    EXPECT_EQ(first.text(customer::ProvNasc), S("RM")) << "normalised at the start of the save";
    EXPECT_EQ(first.text(customer::Email), S("m@x.it"));
    EXPECT_EQ(first.text(customer::Note), S("v28"));
    EXPECT_EQ(first.text(customer::Desc03), S("v35"));
    EXPECT_EQ(first.bytes().mid(kCustomerLayout.offset(customer::Ricontatta), 3), QByteArray("\x02S\xec"));

    click("cmdNuovo");
    ui.txtCliente->setText(S("Altro"));
    ui.txtCodFisc->setText(S("v16"));  // the same fiscal code as the first
    click("cmdSalva");
    EXPECT_EQ(ui.lblPosizione->text(), S("2"));
    EXPECT_EQ(fileBytes().size(), 2 * 3372);

    click("cmdPrimo");
    for (const CardBinding& b : bindings) {
        auto* e = qobject_cast<QLineEdit*>(b.control);
        if (e && e != ui.txtSesso && e != ui.txtEmail) {
            EXPECT_EQ(e->text(), QStringLiteral("v") + QString::number(b.field));
        }
        if (auto* l = qobject_cast<QLabel*>(b.control)) {
            EXPECT_EQ(l->text(), QStringLiteral("v") + QString::number(b.field));
        }
    }
    EXPECT_EQ(ui.txtProvRes->currentText(), S("RM"));
    EXPECT_TRUE(ui.chkRicontatta->isChecked());
    // The second record's flag is "No": Next unticks the box.
    click("cmdAvanti");
    EXPECT_EQ(ui.txtCliente->text(), S("Altro"));
    EXPECT_FALSE(ui.chkRicontatta->isChecked());
    EXPECT_EQ(ui.lblFile01->text(), QString());
}

// A flag that holds neither "Sì" nor "No" loads unticked, whatever the card
// showed before.
TEST_F(ClientiTest, ForeignFlagLoadsUnticked) {
    RecordBuffer record(kCustomerLayout);
    record.setText(customer::Cliente, S("Bianchi"));
    record.setText(customer::Ricontatta, S("si"));
    QFile file(path(QStringLiteral("Clienti.pro")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(record.bytes()), 3372);
    file.close();
    ui.chkRicontatta->setChecked(true);
    click("cmdUltimo");
    EXPECT_EQ(ui.txtCliente->text(), S("Bianchi"));
    EXPECT_FALSE(ui.chkRicontatta->isChecked());
}

// A fiscal code of digits only is a VAT number: it goes to the VAT check.
// Empty goes to the fiscal-code check.
TEST_F(ClientiTest, FiscalCodeButtonRoutes) {
    const Call cases[] = {
        {S(""), S("frmCodFisc")},
        {S("   "), S("frmCodFisc")},
        {S(" RSSMRA80A01H501U "), S("frmCodFisc")},
        {S("1234567890A"), S("frmCodFisc")},
        {S(" 12345678901 "), S("frmPartitaIva")},
        {S("0"), S("frmPartitaIva")},
    };
    for (const auto& [code, dialog] : cases) {
        calls.clear();
        ui.txtCodFisc->setText(code);
        expectDialog(dialog == S("frmCodFisc") ? "txtCodFisc" : "txtPartitaIva");
        click("btnCodFisc");
        EXPECT_EQ(calls, (std::vector<Call>{{dialog, code.trimmed()}})) << code.toStdString();
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ClientiTest, CheckAndEmailButtonsPassTheTrimmedText) {
    ui.txtPartitaIva->setText(S(" 01234567890 "));
    ui.txtCarta->setText(S("4111 "));
    ui.txtIban->setText(S(" IT60X"));
    expectDialog("txtPartitaIva");
    click("btnPartitaIva");
    expectDialog("txtNumero");
    click("btnCarta");
    expectDialog("txtIban");
    click("btnIban");
    EXPECT_EQ(calls, (std::vector<Call>{{S("frmPartitaIva"), S("01234567890")}, {S("frmCarta"), S("4111")},
                                        {S("frmIban"), S("IT60X")}}));

    for (const auto& [address, link] : MailtoCases()) {
        desktop.opened.clear();
        ui.txtEmail->setText(address);
        click("btnEmail");
        EXPECT_EQ(desktop.opened.join(u'|').toStdString(), link.toStdString()) << address.toStdString();
    }
}

// Each action button opens its window with the customer as the card shows
// it, saved or not: nothing is checked first, an empty card hands over an
// empty customer.
TEST_F(ClientiTest, ActionButtonsHandTheShownCustomerToTheirWindows) {
    const std::pair<const char*, QString> buttons[] = {
        {"btnChiamata", CustomerAction::InserisciTel},  {"btnVendita", CustomerAction::InserisciReg},
        {"btnAppuntamento", CustomerAction::InserisciSca}, {"btnRiepChiamate", CustomerAction::ReportTel},
        {"btnRiepAppuntamenti", CustomerAction::ReportApp}, {"btnRiepVendite", CustomerAction::ValoreTotale},
    };
    std::vector<std::pair<QString, CustomerActionRequest>> opened;
    for (const auto& [button, window] : buttons) {
        CustomerActionOpeners::registerTarget(window, [&opened, window = window](const CustomerActionRequest& r) {
            opened.push_back({window, r});
        });
    }
    ui.txtCliente->setText(S("Rossi Mario"));
    ui.txtCodFisc->setText(S("RSSMRA80A01H501U"));
    child<QLineEdit>(form, "txtEstremi")->setText(S(" Bonifico "));
    for (const auto& [button, window] : buttons) click(button);
    ui.txtCliente->clear();
    ui.txtCodFisc->clear();
    child<QLineEdit>(form, "txtEstremi")->clear();
    click("btnChiamata");
    for (const auto& [button, window] : buttons) CustomerActionOpeners::unregisterTarget(window);

    ASSERT_EQ(opened.size(), 7u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(opened[i].first, buttons[i].second);
        EXPECT_EQ(opened[i].second.parent, &form);
        EXPECT_EQ(opened[i].second.customer.text(customer::Cliente), S("Rossi Mario"));
        EXPECT_EQ(opened[i].second.customer.text(customer::CodFisc), S("RSSMRA80A01H501U"));
        EXPECT_EQ(opened[i].second.customer.text(customer::Estremi), S("Bonifico"));
    }
    for (int field : {customer::Cliente, customer::CodFisc, customer::Estremi}) {
        EXPECT_EQ(opened[6].second.customer.text(field), QString());
    }
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(ui.lblPosizione->text(), QString()) << "the card is not saved";
}

// The search hands the chosen customer back under "clienti": the whole
// record and its number.
TEST_F(ClientiTest, SearchHandBackLoadsTheRecord) {
    CustomerPick pick{RecordBuffer(kCustomerLayout)};
    pick.record.setText(customer::Cliente, S("Verdi Anna"));
    pick.record.setText(customer::ProvRes, S("TO"));
    pick.record.setFlag(customer::Ricontatta, true);
    pick.record.setText(customer::File02, S("/home/a.pdf"));
    pick.recordNumber = 12;
    ASSERT_TRUE(CustomerPickTargets::handBack(S(" clienti "), pick));
    EXPECT_EQ(ui.txtCliente->text(), S("Verdi Anna"));
    EXPECT_EQ(ui.txtProvRes->currentText(), S("TO"));
    EXPECT_TRUE(ui.chkRicontatta->isChecked());
    EXPECT_EQ(ui.lblFile02->text(), S("/home/a.pdf"));
    EXPECT_EQ(ui.lblPosizione->text(), S("12"));
}

// The search opens in mode "clienti"; its hand-back lands in this card.
TEST_F(ClientiTest, SearchOpensInCustomerMode) {
    dialogs.modalScripts.push_back([](QDialog& dialog) {
        auto* marker = dialog.findChild<QLabel*>(QStringLiteral("lblMemory"));
        EXPECT_TRUE(marker && marker->text() == QStringLiteral("clienti"));
        return int(QDialog::Rejected);
    });
    click("cmdTrova");
    EXPECT_EQ(dialogs.modalsRun, QStringList{S("frmTrovaClienti")});
}

// The list, export, attachment and folder commands each open their window
// over what the card shows at that moment.
TEST_F(ClientiTest, CommandsOpenTheirWindowsOverTheCard) {
    writeCustomers({{{customer::Cliente, S("Rossi")}, {customer::Ricontatta, S("Sì")}},
                    {{customer::Cliente, S("Bruni")}}});
    ui.lblFile02->setText(S(" /doc/b.pdf "));
    ui.lblDesc02->setText(S("Preventivo"));
    ui.lblPosizione->setText(S("12"));
    auto text = [](QDialog& d, const char* name) {
        auto* label = d.findChild<QLabel*>(QString::fromLatin1(name));
        if (label) return label->text();
        auto* edit = d.findChild<QLineEdit*>(QString::fromLatin1(name));
        return edit ? edit->text() : QStringLiteral("<no %1>").arg(name);
    };
    const struct {
        const char* command;
        std::function<QString(QDialog&)> seen;
        Call expected;
    } cases[] = {
        {"cmdRicontatta", [](QDialog& d) { return QString::number(d.findChild<QListView*>()->model()->rowCount()); },
         {S("frmRicontatta"), S("1")}},
        {"cmdEsporta", [](QDialog& d) { return QString::number(d.findChild<QTableView*>()->model()->rowCount()); },
         {S("frmExpClienti"), S("2")}},
        {"cmdFile",
         [&](QDialog& d) { return text(d, "lblMemory") + "|" + text(d, "txtFile02") + "|" + text(d, "txtDesc02"); },
         {S("frmAllegaCartella"), S("clienti|/doc/b.pdf|Preventivo")}},
        {"cmdCartella", [&](QDialog& d) { return text(d, "lblMemory"); }, {S("frmCartella"), S("12")}},
    };
    for (const auto& c : cases) {
        calls.clear();
        dialogs.modalScripts.push_back([&](QDialog& d) {
            calls.push_back({d.objectName(), c.seen(d)});
            return int(QDialog::Rejected);
        });
        click(c.command);
        EXPECT_EQ(calls, std::vector<Call>{c.expected}) << c.command;
    }
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(desktop.opened.isEmpty());
}

// The folder belongs to a saved customer: on a new card the warning comes
// once, from the folder's own check, and nothing is created.
TEST_F(ClientiTest, FolderOfANewCardWarnsOnce) {
    click("cmdNuovo");
    click("cmdCartella");
    EXPECT_EQ(dialogs.messages, (std::vector<Message>{{MessageKind::Warning, kFolderNeedsSavedCard}}));
    EXPECT_TRUE(dialogs.modalsRun.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path(S("Cliente_"))));
}

// Print and preview go to the printer with what the card shows, saved or
// not; PDF writes "Cliente.pdf" and offers to open it.
TEST_F(ClientiTest, PrintPreviewAndPdfTakeTheCardAsShown) {
    FakePrinting printing;
    ui.txtCliente->setText(S(" Verdi Anna "));
    ui.txtComuneNasc->setText(S("Forlì"));
    ui.txtProvNasc->setEditText(S("FC"));
    click("cmdStampa");
    ui.txtCliente->setText(S("Verdi Anna Maria"));
    click("cmdAnteprima");
    ASSERT_EQ(printing.jobs.size(), 2u);
    EXPECT_FALSE(printing.jobs[0].preview);
    EXPECT_TRUE(printing.jobs[1].preview);
    const ReportPage& page = printing.jobs[0].doc.pages[0];
    EXPECT_EQ(page.text(S("txtCampo01")), S("Verdi Anna"));
    EXPECT_EQ(page.text(S("txtCampo03")), S("Forlì FC"));
    EXPECT_EQ(printing.jobs[1].doc.pages[0].text(S("txtCampo01")), S("Verdi Anna Maria"));

    dialogs.confirmAnswers = {false};
    click("cmdPDF");
    EXPECT_EQ(printing.jobs.size(), 2u) << "the PDF is written here, not sent to the printer";
    EXPECT_EQ(dialogs.confirmations, QStringList{kPdfDoneQuestion});
    EXPECT_TRUE(desktop.opened.isEmpty());
    QProcess p;
    p.start(S("pdftotext"), {path(S("Cliente.pdf")), S("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).contains(S("Verdi Anna Maria")));
}

// Each showing from the main menu starts from a new card; a show that does
// not come from the menu keeps what the user typed. Closing goes back to the
// menu.
TEST_F(ClientiTest, MenuShowsANewCardAndClosingReturnsToIt) {
    ui.txtCliente->setText(S("Rossi"));
    ui.txtProvNasc->setCurrentIndex(3);
    ui.chkRicontatta->setChecked(true);
    ui.lblDesc01->setText(S("contratto"));
    ui.lblPosizione->setText(S("4"));
    form.openedFromMenu();
    ASSERT_TRUE(showActive(form));
    EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(ui.txtCliente->text(), QString());
    EXPECT_EQ(ui.txtProvNasc->currentIndex(), -1);
    EXPECT_EQ(ui.txtProvNasc->currentText(), QString());
    EXPECT_FALSE(ui.chkRicontatta->isChecked());
    EXPECT_EQ(ui.lblDesc01->text(), QString());
    EXPECT_EQ(ui.lblPosizione->text(), QString());
    EXPECT_TRUE(ui.txtCliente->hasFocus());
    EXPECT_EQ(form.windowTitle(), S(" Quorvane 3.0 - Anagrafica Clienti"));

    ui.txtCliente->setText(S("Bianchi"));
    form.hide();
    form.show();
    EXPECT_EQ(ui.txtCliente->text(), S("Bianchi"));

    click("cmdEsci");
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(calls, (std::vector<Call>{{S("menu"), {}}}));
}

// The form at a usual screen size: names and notes wide, codes narrow, the
// position between the browsing commands, the status line at the foot, and
// the highlight frame behind the field it belongs to, also after a resize.
TEST_F(ClientiTest, LayoutGivesFieldsTheirRoomAndFramesFollowThem) {
    form.resize(1280, 1000);
    ASSERT_TRUE(showActive(form));
    for (QWidget* wide : std::initializer_list<QWidget*>{ui.txtCliente, ui.txtIndirizzoRes, ui.txtEmail,
                                                          ui.txtQuestioni, ui.txtNote}) {
        EXPECT_GE(wide->width(), 300) << wide->objectName().toStdString();
    }
    for (QWidget* narrow : std::initializer_list<QWidget*>{ui.txtProvNasc, ui.txtProvRes, ui.txtSesso, ui.txtCapRes}) {
        EXPECT_LE(narrow->width(), 100) << narrow->objectName().toStdString();
        EXPECT_GE(narrow->width(), 25) << narrow->objectName().toStdString();
    }
    auto xOf = [this](QWidget* w) { return w->mapTo(&form, QPoint()).x(); };
    ASSERT_TRUE(ui.lblPosizione->isVisible());
    EXPECT_GT(xOf(ui.lblPosizione), xOf(child<QWidget>(form, "cmdIndietro")));
    EXPECT_LT(xOf(ui.lblPosizione), xOf(child<QWidget>(form, "cmdAvanti")));
    EXPECT_GE(ui.lblPosizione->width(), 60);
    const int infoY = ui.panInfo->mapTo(&form, QPoint()).y();
    EXPECT_GT(infoY, form.height() - 60) << "the status line sits at the foot";

    for (QWidget* field : std::initializer_list<QWidget*>{ui.txtComuneNasc, ui.txtProvRes, ui.txtNote}) {
        field->setFocus();
        QWidget* frame = highlightFrame(field);
        ASSERT_TRUE(frame);
        EXPECT_TRUE(frame->isVisible());
        EXPECT_EQ(frame->geometry(), field->geometry().adjusted(-4, -4, 4, 4)) << field->objectName().toStdString();
    }
    form.resize(1000, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(highlightFrame(ui.txtNote)->geometry(), ui.txtNote->geometry().adjusted(-4, -4, 4, 4));
}

TEST_F(ClientiTest, HelpShowsTheCardsTopic) {
    const HelpTopic& topic = TfrmClienti::helpTopic();
    EXPECT_EQ(topic.title, S("Applicazione Anagrafica Clienti."));
    EXPECT_EQ(topic.paragraphs.size(), 17);
    for (const QString& p : topic.paragraphs) EXPECT_FALSE(p.trimmed().isEmpty());
    dialogs.modalScripts.push_back([](QDialog& viewer) {
        auto* title = viewer.findChild<QLabel*>(QStringLiteral("lblTitolo"));
        auto* text = viewer.findChild<QPlainTextEdit*>(QStringLiteral("txtGuida"));
        EXPECT_TRUE(title && title->text() == S("Applicazione Anagrafica Clienti."));
        EXPECT_TRUE(text && text->toPlainText().startsWith(S("L'anagrafica clienti")));
        return int(QDialog::Rejected);
    });
    click("cmdGuida");
    EXPECT_EQ(dialogs.modalsRun.size(), 1);
}

// Start-up puts the card under the customer tile; opening it from the menu
// resets it.
TEST_F(SeamTest, ClientiWindowRegistersUnderTheCustomerTile) {
    CreateClientiWindow();
    // Freed even when an assertion below ends the test early.
    const std::unique_ptr<void, void (*)(void*)> destroy(frmClienti, [](void*) { DestroyClientiWindow(); });
    ASSERT_TRUE(frmClienti);
    const ModuleWindow* module = moduleWindow(ModuleTile::Clienti);
    ASSERT_TRUE(module);
    EXPECT_EQ(module->window, frmClienti);
    EXPECT_TRUE(PickerOpeners::has(PickerWindow::TrovaClienti)) << "the other modules open the customer picker";
    child<QLineEdit>(*frmClienti, "txtCliente")->setText(S("Rossi"));
    module->openedFromMenu();
    EXPECT_EQ(child<QLineEdit>(*frmClienti, "txtCliente")->text(), QString());
    // Other modules open the customer search as their picker, in their mode.
    expectDialog(dialogs, S("frmTrovaClienti"),
                 [](QDialog& d) { EXPECT_EQ(static_cast<SearchWindow&>(d).marker(), Marker::Scadenzario); });
    EXPECT_TRUE(OpenPicker(PickerWindow::TrovaClienti, {nullptr, S(" scadenzario ")}));
    DestroyClientiWindow();
    EXPECT_EQ(frmClienti, nullptr);
    EXPECT_EQ(moduleWindow(ModuleTile::Clienti), nullptr);
    EXPECT_FALSE(AttachmentTargets::has(S("clienti"))) << "no hand-back to a freed card";
    EXPECT_FALSE(PickerOpeners::has(PickerWindow::TrovaClienti));
}

// The attachments chosen in the dialog come back into the card started at
// start-up, and reach the record only with the card's next save.
TEST_F(SeamTest, AttachmentsComeBackToTheCardAndAreStoredAtTheNextSave) {
    CreateClientiWindow();
    TfrmClienti& form = *frmClienti;
    const CustomerControls ui{form};
    ui.lblFile03->setText(S("/doc/vecchio.pdf"));
    dialogs.fileAnswers = {S("/doc/offerta.odt")};
    dialogs.modalScripts.push_back([](QDialog& d) {
        child<QPushButton>(d, "btnSfoglia01")->click();
        child<QLineEdit>(d, "txtDesc01")->setText(S(" Offerta ") + QString(300, QLatin1Char('x')));
        child<QToolButton>(d, "imgCancella03")->click();
        child<QPushButton>(d, "btnApplica")->click();
        return d.result();
    });
    child<QAbstractButton>(form, "cmdFile")->click();
    EXPECT_EQ(ui.lblFile01->text(), S("/doc/offerta.odt"));
    EXPECT_EQ(ui.lblDesc01->text().left(8), S("Offerta "));
    EXPECT_EQ(ui.lblFile03->text(), QString());
    EXPECT_FALSE(QFile::exists(path(S("Clienti.pro")))) << "the dialog writes nothing";

    ui.txtCliente->setText(S("Rossi Mario"));
    ui.txtCodFisc->setText(S("RSSMRA80A01H501U"));
    child<QAbstractButton>(form, "cmdSalva")->click();
    RecordFile file = RecordFile::OpenOrCreate(S("Clienti.pro"), kCustomerLayout);
    ASSERT_EQ(file.count(), 1);
    RecordBuffer record(kCustomerLayout);
    file.read(0, record);
    EXPECT_EQ(record.text(customer::File01), S("/doc/offerta.odt"));
    EXPECT_EQ(record.text(customer::Desc01), (S("Offerta ") + QString(300, QLatin1Char('x'))).left(250));
    EXPECT_EQ(record.text(customer::File03), QString());
    DestroyClientiWindow();
}

// Every command is there with its hint, reachable by screen readers; the
// status line shows the hint under the mouse.
TEST_F(ClientiTest, CommandsCarryTheirHints) {
    const std::pair<const char*, const char*> hints[] = {
        {"cmdPrimo", "Visualizza la prima scheda in archivio."},
        {"cmdRicontatta", "Visualizza il riepilogo dei clienti da ricontattare."},
        {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
        {"cmdStampa", "Stampa la scheda corrente."},
        {"cmdAnteprima", "Visualizza l'anteprima di stampa della scheda corrente."},
        {"cmdPDF", "Esporta la scheda corrente in formato PDF."},
        {"cmdFile", "Allega file alla scheda corrente."},
        {"cmdCartella", "Apri la cartella abbinata alla scheda corrente."},
        {"cmdEsci", "Esci dalla schermata di lavoro corrente."},
    };
    for (const auto& [name, hint] : hints) {
        auto* button = child<QAbstractButton>(form, name);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->accessibleName(), S(hint));
    }
    for (const char* name : {"btnChiamata", "btnVendita", "btnAppuntamento", "btnRiepChiamate", "btnRiepVendite",
                             "btnRiepAppuntamenti"}) {
        EXPECT_TRUE(child<QPushButton>(form, name)) << name;
    }
    EXPECT_EQ(ui.panInfo->text(), S("Pronto per archiviare una nuova scheda..."));
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(ui.chkRicontatta, &enter);
    EXPECT_EQ(ui.panInfo->text(), S("Annota che il cliente è da ricontattare per questioni in sospeso."));
    QCoreApplication::sendEvent(&form, &enter);
    EXPECT_EQ(ui.panInfo->text(), QString());
    // Off the check box onto its box or the form: no Enter comes, the line empties all the same.
    ASSERT_TRUE(showActive(form));
    expectHintClearedAround(form, ui.panInfo, "chkRicontatta",
                            S("Annota che il cliente è da ricontattare per questioni in sospeso."));
}

}  // namespace
}  // namespace qv::test
