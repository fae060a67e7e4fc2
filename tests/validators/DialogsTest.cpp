// The check dialogs as the cards open them: the openers, the fiscal-code
// routing, the verdicts and which inputs keep the dialog open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <optional>

#include "support/Fakes.h"
#include "support/Widgets.h"
#include "validators/CheckDialog.h"
#include "validators/Validators.h"

namespace qv {
namespace {

using test::Message;
using Opener = std::function<void(QWidget*, const QString&)>;

// What one press of "Controlla" did.
struct Outcome {
    // Set inside the modal script from the dialog's object name, so it stays empty when no dialog
    // ran.
    QString dialog;    // object name of the dialog that ran
    // Read before press() types over the edit, so it shows what the opener put there, not what was
    // checked.
    QString editText;  // the edit's text as the opener left it
    // A copy of every message the fake collected, not only this press's; press() never clears
    // them, so a caller that presses more than once clears them first.
    std::vector<Message> messages;
    // Read right after the click, so a verdict that closes the dialog leaves this false, and a
    // warning that keeps it running leaves it true.
    bool open = false;         // still shown after the press
    // The button holds the focus when clicked, so this is true only if the dialog moved the focus
    // back to the edit itself.
    bool focusInEdit = false;  // focus back in the edit
};

// Each press queues one script on the fake dialogs; the opener runs its dialog modally through
// that script, which presses the button and records what happened into an Outcome.
class CheckDialogsTest : public test::SeamTest {
protected:
    // Opens a dialog as a card does, optionally replaces the edit's text,
    // presses "Controlla" with the focus on it, and reports.
    Outcome press(const Opener& open, const QString& fieldText, std::optional<QString> editText = std::nullopt) {
        Outcome out;
        // The script captures out and editText by reference; this holds only because the opener
        // runs it before press() returns.
        dialogs.modalScripts.push_back([&](QDialog& dialog) {
            auto& check = static_cast<CheckDialog&>(dialog);
            out.dialog = dialog.objectName();
            out.editText = check.edit()->text();
            // The dialog must be shown and active, or the focus checks below would test nothing.
            EXPECT_TRUE(test::showActive(dialog));
            if (editText) check.edit()->setText(*editText);
            auto* button = test::child<QPushButton>(dialog, "btnControlla");
            // Focusing the button first, as a person's click would, makes a focus found in the
            // edit afterwards the dialog's own doing.
            button->setFocus();
            button->click();
            out.open = dialog.isVisible();
            out.focusInEdit = QApplication::focusWidget() == check.edit();
            // Accepted only if the click closed the dialog by accepting it; a dialog left open
            // reports its current result.
            return dialog.result();
        });
        open(nullptr, fieldText);
        // Taken after the modal run ends, so it also catches any message shown while the dialog
        // closed.
        out.messages = dialogs.messages;
        return out;
    }
};

// One row of the verdict table: which opener, the caller's text, optional text typed over it, and
// the single message and open state expected after one press.
struct VerdictCase {
    const char* name;
    Opener open;
    QString fieldText;
    std::optional<QString> editText;  // typed over the opener's text
    MessageKind kind;
    QString message;
    bool staysOpen;
};

const QString kCfLength = QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
const QString kCfValid = QStringLiteral("Il codice fiscale digitato è VALIDO.");
const QString kCfWrong = QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO.");
const QString kVatLength = QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
// Ends with "Comune di "; the rows append the office name and a full stop, so an unknown office
// reads "di ." with nothing between.
const QString kVatValid = QStringLiteral(
    "Il numero di partita IVA digitato risulta VALIDO.\r\n\r\nE' stato rilasciato dall'Ufficio IVA del Comune di ");
const QString kVatWrong = QStringLiteral(
    "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
    "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.");
// Shared by the empty and the all-blanks rows: blanks alone count as no number.
const QString kCardEmpty =
    QStringLiteral("Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo.");
const QString kCardWrong = QStringLiteral(
    "Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
    "Non è quindi possibile fornire informazioni relative al tipo di carta di credito.");
const QString kIbanLength = QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");
const QString kIbanValid = QStringLiteral("L'IBAN digitato è VALIDO.");
const QString kIbanWrong = QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!");

// The number appears as the rows pass it: trimmed of outer blanks ("card untrimmed") but keeping
// inner ones ("card grouped amex").
QString cardValid(const QString& number, const QString& brand) {
    return QStringLiteral("Il numero di carta di credito ") + number +
           QStringLiteral(" risulta valido.\r\n\r\nLa carta di credito è del tipo ") + brand + QStringLiteral(".");
}

// Short names keep each table row on one line.
const MessageKind W = MessageKind::Warning;
const MessageKind I = MessageKind::Information;

TEST_F(CheckDialogsTest, VerdictsAndWarnings) {
    // Length and emptiness warnings keep the dialog open for another try, while verdicts close it.
    // The dialog checks length before content: "iban grouped" has 33 characters, so it gets the
    // length warning even though CheckIBAN alone would accept it, and " RSSMRA85T10A562S" typed
    // over the edit keeps its blank and counts 17.
    const VerdictCase cases[] = {
        {"cf empty", OpenCodFiscDialog, "", {}, W, kCfLength, true},
        {"cf 15", OpenCodFiscDialog, "RSSMRA85T10A562", {}, W, kCfLength, true},
        {"cf 17 from the caller", OpenCodFiscDialog, "RSSMRA85T10A562SX", {}, W, kCfLength, true},
        {"cf untrimmed in the edit", OpenCodFiscDialog, "", " RSSMRA85T10A562S", W, kCfLength, true},
        {"cf valid", OpenCodFiscDialog, "RSSMRA85T10A562S", {}, I, kCfValid, false},
        {"cf lower case", OpenCodFiscDialog, "rssmra85t10a562s", {}, I, kCfValid, false},
        {"cf wrong letter", OpenCodFiscDialog, "RSSMRA85T10A562T", {}, W, kCfWrong, false},
        {"cf blank inside", OpenCodFiscDialog, "RSSMRA85 10A562S", {}, W, kCfWrong, false},

        {"vat valid", OpenPartitaIvaDialog, "12345670017", {}, I, kVatValid + "Torino.", false},
        {"vat accented office", OpenPartitaIvaDialog, "12345670405", {}, I, kVatValid + "Forlì.", false},
        {"vat unknown office", OpenPartitaIvaDialog, "12345671031", {}, I, kVatValid + ".", false},
        {"vat 10", OpenPartitaIvaDialog, "1234567001", {}, W, kVatLength, true},
        {"vat 16 from the caller", OpenPartitaIvaDialog, "1234567001712345", {}, W, kVatLength, true},
        {"vat wrong digit", OpenPartitaIvaDialog, "12345670018", {}, W, kVatWrong, false},
        {"vat 11 non-digits", OpenPartitaIvaDialog, "ABCDEFGHIJK", {}, W, kVatWrong, false},

        {"card empty", OpenCartaDialog, "", {}, W, kCardEmpty, true},
        {"card blanks", OpenCartaDialog, "", "   ", W, kCardEmpty, true},
        {"card visa", OpenCartaDialog, "4111111111111111", {}, I, cardValid("4111111111111111", "Visa"), false},
        {"card grouped amex", OpenCartaDialog, "3400 000000 00009", {}, I,
         cardValid("3400 000000 00009", "American Express"), false},
        {"card untrimmed", OpenCartaDialog, "", "  5555555555554444 ", I,
         cardValid("5555555555554444", "MasterCard"), false},
        {"card luhn fails", OpenCartaDialog, "4111111111111112", {}, W, kCardWrong, false},
        {"card brand 0", OpenCartaDialog, "0000000000000000", {}, W, kCardWrong, false},
        {"card prefix 32", OpenCartaDialog, "3200000000000002", {}, W, kCardWrong, false},
        {"card prefix 39", OpenCartaDialog, "3900000000000005", {}, W, kCardWrong, false},
        {"card 3 then blank", OpenCartaDialog, "3 40000000000009", {}, W, kCardWrong, false},

        {"iban italian", OpenIbanDialog, "IT60X0542811101000000123456", {}, I, kIbanValid, false},
        {"iban lower case", OpenIbanDialog, "it60x0542811101000000123456", {}, I, kIbanValid, false},
        {"iban foreign 27", OpenIbanDialog, "FR1420041010050500013M02606", {}, I, kIbanValid, false},
        {"iban last digit", OpenIbanDialog, "IT60X0542811101000000123457", {}, W, kIbanWrong, false},
        {"iban grouped", OpenIbanDialog, "IT60 X054 2811 1010 0000 0123 456", {}, W, kIbanLength, true},
        {"iban 22", OpenIbanDialog, "DE89370400440532013000", {}, W, kIbanLength, true},
        {"iban 27 with a blank", OpenIbanDialog, "IT60X054281110100000 123456", {}, W, kIbanWrong, false},
        {"iban minus", OpenIbanDialog, "IT60X0542811101000000-23456", {}, W, kIbanWrong, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // press() does not clear messages, so each row starts from an empty list.
        dialogs.messages.clear();
        const Outcome out = press(c.open, c.fieldText, c.editText);
        // ASSERT ends the whole test at the first row that shows no message or more than one,
        // since the indexing below would otherwise read past the end.
        ASSERT_EQ(out.messages.size(), 1u);
        EXPECT_EQ(out.messages[0], (Message{c.kind, c.message}));
        EXPECT_EQ(out.open, c.staysOpen);
        if (c.staysOpen) {
            // The focus is checked only for rows that stay open; a closed dialog has no focus to
            // return.
            EXPECT_TRUE(out.focusInEdit);
        }
    }
}

// Each opener trims the caller's text and puts it in the edit whole, even past the edit's typing
// cap: the field here is a blank, a tab, 35 digits and a blank, and the edit must hold exactly the
// 35 digits.
TEST_F(CheckDialogsTest, OpenersPutTheTrimmedTextWhole) {
    struct OpenerCase {
        Opener open;
        const char* dialog;
        const char* edit;
        const char* caption;
    };
    // Every caption begins with a blank, and the comparison is exact.
    const OpenerCase cases[] = {
        {OpenCodFiscDialog, "frmCodFisc", "txtCodFisc", " Controllo codice fiscale"},
        {OpenPartitaIvaDialog, "frmPartitaIva", "txtPartitaIva", " Controllo partita IVA"},
        {OpenCartaDialog, "frmCarta", "txtNumero", " Controllo carta di credito"},
        {OpenIbanDialog, "frmIban", "txtIban", " Controllo IBAN"},
    };
    // Longer than any typing cap: the caller's text is never cut.
    const QString field = QStringLiteral(" \t12345678901234567890123456789012345 ");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        // Captures c by reference; the opener runs the script within this iteration, before c
        // changes.
        dialogs.modalScripts.push_back([&](QDialog& dialog) {
            EXPECT_EQ(dialog.objectName(), QString::fromLatin1(c.dialog));
            EXPECT_EQ(dialog.windowTitle(), QString::fromLatin1(c.caption));
            if (auto* edit = test::child<QLineEdit>(dialog, c.edit)) {
                EXPECT_EQ(edit->text(), QStringLiteral("12345678901234567890123456789012345"));
            }
            // child() only records a failure when a control is missing; its result is not needed
            // here.
            for (const char* name : {"imgLogo", "lblTitolo", "btnControlla", "btnChiudi"}) test::child(dialog, name);
            // Rejected without showing or pressing anything, so no message can follow.
            return int(QDialog::Rejected);
        });
        c.open(nullptr, field);
        EXPECT_TRUE(dialogs.messages.empty());
    }
    // An empty queue proves each opener ran exactly one modal dialog.
    EXPECT_TRUE(dialogs.modalScripts.empty());
}

// The trimmed caller's text goes to the VAT dialog only when it is non-empty and all digits,
// whatever its length; anything else goes to the fiscal-code dialog, trimmed. For example, "
// 12345670017 " opens frmPartitaIva holding "12345670017".
TEST_F(CheckDialogsTest, FiscalCodeButtonSendsAllDigitCodesToTheVatDialog) {
    struct RouteCase {
        const char* field;
        const char* dialog;
        const char* edit;
    };
    const RouteCase cases[] = {
        {"", "frmCodFisc", ""},  // empty counts as digits, but is a fiscal code
        {"   ", "frmCodFisc", ""},
        {"RSSMRA85T10A562S", "frmCodFisc", "RSSMRA85T10A562S"},
        {"1234567001A", "frmCodFisc", "1234567001A"},
        {" 12345670017 ", "frmPartitaIva", "12345670017"},
        {"1234567001712345", "frmPartitaIva", "1234567001712345"},
        {"1", "frmPartitaIva", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        dialogs.modalScripts.push_back([&](QDialog& dialog) {
            EXPECT_EQ(dialog.objectName(), QString::fromLatin1(c.dialog));
            EXPECT_EQ(static_cast<CheckDialog&>(dialog).edit()->text(), QString::fromLatin1(c.edit));
            return int(QDialog::Rejected);
        });
        // Each call consumes the script queued just above it.
        CheckFiscalCodeButton(nullptr, QString::fromLatin1(c.field));
    }
    EXPECT_TRUE(dialogs.modalScripts.empty());
}

// Sixteen digits route to the VAT dialog whole, so the length check sees all sixteen, warns, and
// leaves the dialog open.
TEST_F(CheckDialogsTest, SixteenDigitCodeGetsTheVatLengthWarningNotAVerdict) {
    // Cutting it to its first eleven digits would call it valid (Torino).
    const Outcome out = press(CheckFiscalCodeButton, QStringLiteral("1234567001712345"));
    EXPECT_EQ(out.dialog, QStringLiteral("frmPartitaIva"));
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0], (Message{W, kVatLength}));
    EXPECT_TRUE(out.open);
}

TEST_F(CheckDialogsTest, ChiudiClosesWithoutAVerdict) {
    dialogs.modalScripts.push_back([](QDialog& dialog) {
        EXPECT_TRUE(test::showActive(dialog));
        test::child<QPushButton>(dialog, "btnChiudi")->click();
        // Chiudi must close the dialog at once, and the empty message list below shows it gave no
        // verdict.
        EXPECT_FALSE(dialog.isVisible());
        return dialog.result();
    });
    OpenIbanDialog(nullptr, QStringLiteral("IT60X0542811101000000123456"));
    EXPECT_TRUE(dialogs.messages.empty());
}

// Drives an opened dialog from the keyboard: the script gets the dialog and its edit, shown and focused.
void runKeyed(test::FakeDialogs& fake, const Opener& open, const QString& fieldText,
              const std::function<void(QDialog&, QLineEdit&)>& keys) {
    // Both keys and the script are taken by reference; this holds because open() runs the script
    // before runKeyed returns.
    fake.modalScripts.push_back([&](QDialog& dialog) {
        auto& edit = *static_cast<CheckDialog&>(dialog).edit();
        EXPECT_TRUE(test::showActive(dialog));
        EXPECT_EQ(QApplication::focusWidget(), &edit);  // the focus starts in the edit
        keys(dialog, edit);
        return dialog.result();
    });
    open(nullptr, fieldText);
}

// Every dialog gets the same sixteen digits; which message the press gives does not matter, only
// that Return and Enter give none and the button press gives exactly one.
TEST_F(CheckDialogsTest, ReturnInTheEditMovesToControllaWithoutPressingIt) {
    for (const Opener& open : {Opener(OpenCodFiscDialog), Opener(OpenPartitaIvaDialog), Opener(OpenCartaDialog),
                               Opener(OpenIbanDialog)}) {
        dialogs.messages.clear();
        runKeyed(dialogs, open, QStringLiteral("4111111111111111"), [&](QDialog& dialog, QLineEdit& edit) {
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
                // The focus is put back in the edit each time, since the first key already moved
                // it to the button.
                edit.setFocus();
                QTest::keyClick(&edit, key);
                EXPECT_TRUE(dialog.isVisible());
                EXPECT_TRUE(dialogs.messages.empty());
                EXPECT_EQ(QApplication::focusWidget(), test::child(dialog, "btnControlla"));
            }
            // Return on the focused button presses it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_EQ(dialogs.messages.size(), 1u);
        });
        // Still one after the modal ends: closing the dialog adds nothing.
        EXPECT_EQ(dialogs.messages.size(), 1u);
    }
}

// The VAT edit caps at 11 digits and the card edit at 30; both drop every other printable key but
// keep the editing keys.
TEST_F(CheckDialogsTest, DigitsOnlyEditsTakeDigitsAndTheEditingKeys) {
    struct KeyCase {
        Opener open;
        int cap;
    };
    for (const KeyCase& c : {KeyCase{OpenPartitaIvaDialog, 11}, KeyCase{OpenCartaDialog, 30}}) {
        SCOPED_TRACE(c.cap);
        runKeyed(dialogs, c.open, QString(), [&](QDialog&, QLineEdit& edit) {
            // ".", "%" and "'" carry the key numbers 46, 37 and 39 in Qt: they
            // are not Delete, Left and Right.
            QTest::keyClicks(&edit, QStringLiteral("1a2.3%4'5 -,\t"));
            // Letters, punctuation, blanks, the dash, the comma and the tab are all refused,
            // leaving only the five digits.
            EXPECT_EQ(edit.text(), QStringLiteral("12345"));
            QTest::keyClick(&edit, Qt::Key_Left);
            QTest::keyClick(&edit, Qt::Key_Left);
            QTest::keyClick(&edit, Qt::Key_Delete);
            QTest::keyClick(&edit, Qt::Key_Right);
            QTest::keyClick(&edit, Qt::Key_Backspace);
            // Traced from "12345" with the cursor at the end: two Lefts put it after "3"; Delete
            // removes "4" to give "1235"; Right moves past "5"; Backspace removes it, leaving
            // "123".
            EXPECT_EQ(edit.text(), QStringLiteral("123"));
            QTest::keyClicks(&edit, QString(40, QLatin1Char('9')));
            // Forty nines after "123" stop at the cap, so the length is exactly 11 or 30.
            EXPECT_EQ(edit.text().size(), c.cap);
        });
    }
}

// Code edits drop outer blanks and upper-case letters as each key arrives, and stop at their
// length: 16 for a fiscal code, 27 for an IBAN.
TEST_F(CheckDialogsTest, CodeEditsAreTrimmedAndUpperCasedAsTyped) {
    struct CodeCase {
        Opener open;
        const char* typed;
        const char* shown;
    };
    const CodeCase cases[] = {
        {OpenCodFiscDialog, " rssmra85t10a562s ", "RSSMRA85T10A562S"},
        {OpenCodFiscDialog, "rssmra85t10a562sxyz", "RSSMRA85T10A562S"},  // typing stops at 16
        {OpenIbanDialog, " it60x0542811101000000123456xx", "IT60X0542811101000000123456"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        runKeyed(dialogs, c.open, QString(), [&](QDialog&, QLineEdit& edit) {
            QTest::keyClicks(&edit, QString::fromLatin1(c.typed));
            EXPECT_EQ(edit.text(), QString::fromLatin1(c.shown));
        });
    }
    // The card edit is digits-only and a code field too: a pasted blank goes
    // at the next key release.
    runKeyed(dialogs, OpenCartaDialog, QString(), [&](QDialog&, QLineEdit& edit) {
        // setText bypasses key filtering, so the blanks stay until a key event; the Left click's
        // release is what removes them.
        edit.setText(QStringLiteral(" 4111 "));
        QTest::keyClick(&edit, Qt::Key_Left);
        EXPECT_EQ(edit.text(), QStringLiteral("4111"));
    });
}

}  // namespace
}  // namespace qv
