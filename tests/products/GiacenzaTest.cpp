// The stock dialog's total and keys, and the extra-data dialog's keys.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "products/DatiPneumatici.h"
#include "products/Giacenza.h"
#include "support/Fakes.h"
#include "support/Widgets.h"

namespace qv {
namespace {

// Builds QStrings from UTF-8 literals, so accented texts such as "Quantità:" compare equal to the
// dialog's labels.
QString S(const char* s) { return QString::fromUtf8(s); }

// The SeamTest base supplies the fake `dialogs` whose recorded messages the tests check. Each test
// gets a fresh stock dialog.
class GiacenzaTest : public test::SeamTest {
protected:
    TfrmGiacenza dialog;
};

TEST_F(GiacenzaTest, TotalsByModeAndAFailureStartsFromZero) {
    struct Case { QString mode; const char* stock; const char* quantity; const char* total; const char* shownStock; };
    // Worked rows: in Sottrai mode, stock "10" and quantity "3" give a total of 10 − 3 = 7, and
    // the stock field keeps "10". In Aggiungi mode, "-3" plus "5" gives 2. Empty stock and
    // quantity count as 0 and are shown as "0".
    const Case cases[] = {
        {kModeSottrai, "10", "3", "7", "10"},   {kModeSottrai, "2", "5", "-3", "2"},
        {kModeAggiungi, "", "", "0", "0"},      {kModeAggiungi, "-3", "5", "2", "-3"},
        {S("Quantità:"), "10", "3", "10", "10"},  // another mode leaves the total
        {kModeAggiungi, "1,2,3", "1", "0", "0"},  // not a number: all three back to 0
    };
    // One dialog serves every row, so each prepare call must reset what the previous row left
    // behind, including the failed last row.
    for (const Case& c : cases) {
        dialog.prepare(c.mode, S(c.stock));
        dialog.txtAggiunta->setText(S(c.quantity));
        dialog.btnTotale->click();
        EXPECT_EQ(dialog.txtTotale->text(), S(c.total)) << c.stock << " " << c.quantity;
        EXPECT_EQ(dialog.txtGiacenza->text(), S(c.shownStock));
    }
    // After the non-numeric row, the quantity also reads "0". The failure resets the quantity as
    // well as the total and the stock.
    EXPECT_EQ(dialog.txtAggiunta->text(), S("0"));
    // No row raises a message, so a failed total is silent.
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(GiacenzaTest, ApplyComputesFirstAndHandsTheTotalBack) {
    dialog.prepare(kModeSottrai, S("10"));
    dialog.txtAggiunta->setText(S("4"));
    // Apply is pressed without clicking btnTotale first, so the "6" below (10 − 4) proves that
    // apply recomputes the total itself.
    dialog.btnAggiorna->click();
    EXPECT_EQ(dialog.result(), S("6"));
    // QDialog::result is qualified because the dialog's own result() hides it and returns the
    // total text instead.
    EXPECT_EQ(dialog.QDialog::result(), int(QDialog::Accepted));
}

// Digits only; a field already past 15 characters starts again at the next
// key; Return walks stock, quantity, total button; leaving rounds.
TEST_F(GiacenzaTest, KeysDigitsLengthReturnAndLeaving) {
    // The window must be shown and active, or the focus and key checks below would not be real.
    ASSERT_TRUE(test::showActive(dialog));
    dialog.prepare(kModeAggiungi, S("5"));
    dialog.txtAggiunta->clear();
    dialog.txtAggiunta->setFocus();
    // The letter, the minus and the comma are all refused, so "12a-3,4" leaves only "1234".
    test::typeText(dialog.txtAggiunta, S("12a-3,4"));
    EXPECT_EQ(dialog.txtAggiunta->text(), S("1234"));
    dialog.txtAggiunta->setText(S("1234567890123456"));  // 16
    QTest::keyClick(dialog.txtAggiunta, Qt::Key_Home);
    QTest::keyClick(dialog.txtAggiunta, Qt::Key_A, Qt::ControlModifier);
    // Home and Ctrl+A type nothing, so even at 16 characters the field is not cleared by them.
    EXPECT_EQ(dialog.txtAggiunta->selectedText(), S("1234567890123456")) << "keys that type nothing keep it";
    test::typeText(dialog.txtAggiunta, S("x"));
    // The over-length clearing happens even though "x" itself is refused, which leaves the field
    // empty.
    EXPECT_EQ(dialog.txtAggiunta->text(), QString()) << "a refused key empties it too";
    dialog.txtAggiunta->setText(S("123456789012345"));  // 15: not yet
    test::typeText(dialog.txtAggiunta, S("67"));
    // At 15 characters "6" is still accepted, which makes 16. Then "7" finds the field past 15, so
    // it starts again and leaves only "7".
    EXPECT_EQ(dialog.txtAggiunta->text(), S("7"));
    QTest::keyClick(dialog.txtAggiunta, Qt::Key_Return);
    EXPECT_TRUE(dialog.btnTotale->hasFocus());
    dialog.txtGiacenza->setFocus();
    dialog.txtGiacenza->setText(S("4,6"));
    QTest::keyClick(dialog.txtGiacenza, Qt::Key_Return);
    EXPECT_TRUE(dialog.txtAggiunta->hasFocus());
    // Leaving the stock field through Return rounds "4,6" to "5".
    EXPECT_EQ(dialog.txtGiacenza->text(), S("5"));
    EXPECT_EQ(dialog.findChild<QWidget*>(S("effGiacenza")), nullptr) << "no highlight frames here";
}

TEST_F(GiacenzaTest, ExtraDataFieldsAreCappedAndChainedToApply) {
    TfrmDatiPneumatici extra;
    ASSERT_TRUE(test::showActive(extra));
    EXPECT_TRUE(extra.txtConsumo->hasFocus());
    // Typing 35 characters keeps only the first 30.
    test::typeText(extra.txtConsumo, QString(35, QLatin1Char('a')));
    EXPECT_EQ(extra.txtConsumo->text().size(), 30);
    // Return walks consumo, aderenza and rumore in order and so lands on the onde field.
    for (QLineEdit* e : {extra.txtConsumo, extra.txtAderenza, extra.txtRumore}) QTest::keyClick(e, Qt::Key_Return);
    EXPECT_TRUE(extra.txtOnde->hasFocus());
    // Unlike the stock dialog, this dialog has a highlight frame for the onde field.
    EXPECT_NE(extra.findChild<QWidget*>(S("effOnde")), nullptr);
    QTest::keyClick(extra.txtOnde, Qt::Key_Return);
    EXPECT_TRUE(extra.btnApplica->hasFocus());
    // Return on the last field only moves the focus to btnApplica, and the dialog stays
    // unaccepted.
    EXPECT_NE(extra.QDialog::result(), int(QDialog::Accepted)) << "Return moves, it does not apply";
}

}  // namespace
}  // namespace qv
