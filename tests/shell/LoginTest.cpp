/*
 * Drives the login window and the password-change window together, against a password store file
 * in the test's folder. The fixture owns both windows and points the globals frmPassword and
 * frmCambiaPassword at them. It counts main-menu openings through the shower it installs and
 * writes a store holding the default password before each test. Login cases type into the field
 * and click OK; change cases first open the login, then reach the change window through its
 * button. Messages are checked through dialogs, and file effects by comparing the store's bytes
 * before and after.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <memory>

#include <gtest/gtest.h>

#include "StoreFiles.h"
#include "common/ui/input/FieldRules.h"
#include "common/ui/window/ModuleWindows.h"
#include "shell/CambiaPassword.h"
#include "shell/Password.h"
#include "shell/PasswordStore.h"
#include "shell/ShellWindows.h"
#include "support/FakeSync.h"
#include "support/Fakes.h"
#include "support/Widgets.h"

namespace qv::test {
namespace {

// These texts are compared exactly. In these tests kWrong comes as a warning, and every other text
// comes as a plain message.
const QString kWrong = QStringLiteral("Attenzione: password errata.");
const QString kOldWrong = QStringLiteral("Attenzione: vecchia password errata.");
const QString kNotConfirmed = QStringLiteral(
    "Attenzione: la nuova password non è stata confermata correttamente. E' necessario reinserire entrambi i "
    "valori.");
const QString kDone = QStringLiteral("Modifica della password completata con successo.");
const QString kReadError = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di lettura della password. Si consiglia di "
    "reinstallare il software.");
const QString kChangeError = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. Si consiglia di "
    "reinstallare il software.");

class LoginTest : public SeamTest {
protected:
    // Both windows exist before the globals point at them. The menu shower only counts calls, so a
    // successful login shows up as menuShown rising by one.
    LoginTest() {
        login = std::make_unique<TfrmPassword>();
        change = std::make_unique<TfrmCambiaPassword>();
        frmPassword = login.get();
        frmCambiaPassword = change.get();
        setMainMenuShower([this] { ++menuShown; });
        writeFile(store(), storeHolding(QStringLiteral("VORTICELAMPONE")));
    }
    // Clears the shower, whose lambda captures this, and the globals before the owned windows are
    // destroyed, so nothing is left pointing at a freed fixture.
    ~LoginTest() override {
        setMainMenuShower({});
        frmPassword = nullptr;
        frmCambiaPassword = nullptr;
    }

    QString store() const { return path(kPasswordStoreFile); }

    void openLogin() {
        login->showLogin();
        ASSERT_TRUE(QTest::qWaitForWindowActive(login.get()));
    }
    // Clears the field before typing, so text from an earlier attempt is not appended to. Focus
    // comes first, so the typed keys reach the field.
    void tryLogin(const QString& typed) {
        login->txtPassword->setFocus();
        login->txtPassword->clear();
        typeText(login->txtPassword, typed);
        QTest::mouseClick(login->cmdOK, Qt::LeftButton);
    }
    // The change window is reached only through the login's button.
    void openChange() {
        openLogin();
        QTest::mouseClick(login->btnCambiaPassword, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitForWindowActive(change.get()));
    }
    // Fills the fields with setText by code, not by typing, so these tests do not depend on key
    // handling.
    void fillChange(const QString& old, const QString& fresh, const QString& confirm) {
        change->txtPasswordOld->setText(old);
        change->txtPasswordNew->setText(fresh);
        change->txtConferma->setText(confirm);
    }

    std::unique_ptr<TfrmPassword> login;
    std::unique_ptr<TfrmCambiaPassword> change;
    int menuShown = 0;
};

TEST_F(LoginTest, TheStoredPasswordOpensTheMenuWhateverTheCaseAndBlanks) {
    // Case and outer blanks are ignored. An inner blank, a missing letter or an accented letter
    // each make the attempt fail.
    const struct {
        const char* typed;
        bool opens;
    } cases[] = {
        {"vorticelampone", true}, {"VORTICELAMPONE", true}, {"  VorticeLampone  ", true},
        {"vorticelampon", false}, {"vortice lampone", false}, {"vorticelamponè", false},
    };
    for (const auto& c : cases) {
        // The login is reopened each time because a successful attempt hides it.
        openLogin();
        dialogs.messages.clear();
        menuShown = 0;
        tryLogin(QString::fromUtf8(c.typed));
        if (c.opens) {
            EXPECT_EQ(menuShown, 1) << c.typed;
            EXPECT_FALSE(login->isVisible()) << c.typed;
            EXPECT_TRUE(dialogs.messages.empty()) << c.typed;
            EXPECT_EQ(login->txtPassword->text(), QString::fromUtf8(c.typed)) << "the typed text stays";
        } else {
            EXPECT_EQ(menuShown, 0) << c.typed;
            EXPECT_EQ(dialogs.messages, (std::vector<Message>{{MessageKind::Warning, kWrong}})) << c.typed;
            EXPECT_TRUE(login->isVisible());
            // A wrong password empties the field and gives it the focus back for a new try.
            EXPECT_EQ(login->txtPassword->text(), QString());
            EXPECT_EQ(login->focusWidget(), login->txtPassword);
        }
    }
}

// Enabling follows the trimmed text itself: two blanks keep OK off, "  a" turns it on, and a clear
// by code turns it off again without any key.
TEST_F(LoginTest, OkIsEnabledExactlyWhenTheTrimmedTextIsNotEmpty) {
    openLogin();
    EXPECT_FALSE(login->cmdOK->isEnabled());
    typeText(login->txtPassword, QStringLiteral("  "));
    EXPECT_FALSE(login->cmdOK->isEnabled());
    typeText(login->txtPassword, QStringLiteral("a"));
    EXPECT_TRUE(login->cmdOK->isEnabled());
    login->txtPassword->clear();  // by code
    EXPECT_FALSE(login->cmdOK->isEnabled());
}

TEST_F(LoginTest, ReturnRunsOkOnlyForANonBlankPassword) {
    openLogin();
    login->txtPassword->setFocus();
    typeText(login->txtPassword, QStringLiteral("   "));
    QTest::keyClick(login->txtPassword, Qt::Key_Return);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(menuShown, 0);
    // typeText appends, so the field now holds three blanks followed by the password; trimmed,
    // this matches the store and opens the menu.
    typeText(login->txtPassword, QStringLiteral("vorticelampone"));
    QTest::keyClick(login->txtPassword, Qt::Key_Return);
    EXPECT_EQ(menuShown, 1);
    EXPECT_TRUE(dialogs.messages.empty());
}

// Without a store every attempt is wrong. The correct password and, through cmdOKClick, a blank
// one each give a kWrong message, two in all.
TEST_F(LoginTest, AMissingOrEmptyStoreOpensNothingNotEvenABlankPassword) {
    QFile::remove(store());
    openLogin();
    tryLogin(QStringLiteral("vorticelampone"));
    login->txtPassword->setText(QStringLiteral("  "));
    login->cmdOKClick();  // reached only by code: OK is disabled
    EXPECT_EQ(menuShown, 0);
    EXPECT_EQ(dialogs.texts(), (QStringList{kWrong, kWrong}));
    EXPECT_TRUE(filesIn(folder()).isEmpty()) << "the login never creates the store";
}

TEST_F(LoginTest, AStoreThatCannotBeReadIsReportedAndTheWindowStaysAsItWas) {
    // A value that is not hex digits makes the store unreadable. Unlike after a wrong password,
    // the field keeps its text.
    writeFile(store(), "[Accesso]\r\nValore=NOTHEX\r\n");
    openLogin();
    tryLogin(QStringLiteral("vorticelampone"));
    EXPECT_EQ(dialogs.messages, (std::vector<Message>{{MessageKind::Plain, kReadError}}));
    EXPECT_EQ(login->txtPassword->text(), QStringLiteral("vorticelampone"));
    EXPECT_EQ(menuShown, 0);
}

TEST_F(LoginTest, ExitEndsTheProgram) {
    openLogin();
    QTest::mouseClick(login->cmdEsci, Qt::LeftButton);
    // Exit ends the program exactly once through termination and hides the login.
    EXPECT_EQ(termination.calls, 1);
    EXPECT_FALSE(login->isVisible());
}

TEST_F(LoginTest, TheWindowsLookAsDesigned) {
    EXPECT_EQ(login->windowTitle(), QStringLiteral(" Quorvane 3.0 - Vorticelampone"));
    EXPECT_EQ(login->size(), QSize(434, 419));
    EXPECT_EQ(login->txtPassword->echoMode(), QLineEdit::Password);
    EXPECT_EQ(child<QLabel>(*login, "lblRigo04")->text(),
              QStringLiteral("usare la password \"vorticelampone\" (senza le virgolette)."));
    EXPECT_EQ(change->windowTitle(), QStringLiteral(" Modifica Password"));
    EXPECT_EQ(change->size(), QSize(434, 371));
    const QList<QLineEdit*> fields{login->txtPassword, change->txtPasswordOld, change->txtPasswordNew,
                                   change->txtConferma};
    for (QLineEdit* field : fields) {
        ASSERT_NE(highlightFrame(field), nullptr) << field->objectName().toStdString();
        // Each field's highlight frame is named "eff" plus the field name after its first three
        // letters; for example, txtPassword has effPassword.
        EXPECT_EQ(highlightFrame(field)->objectName(), QStringLiteral("eff") + field->objectName().mid(3));
    }
    for (QWidget* window : {static_cast<QWidget*>(login.get()), static_cast<QWidget*>(change.get())}) {
        for (QPushButton* b : window->findChildren<QPushButton*>()) {
            // Push buttons must not be auto-default, and every button and field needs an
            // accessible name.
            EXPECT_FALSE(b->autoDefault()) << b->objectName().toStdString();
            EXPECT_FALSE(b->accessibleName().isEmpty()) << b->objectName().toStdString();
        }
        for (QLineEdit* e : window->findChildren<QLineEdit*>())
            EXPECT_FALSE(e->accessibleName().isEmpty()) << e->objectName().toStdString();
    }
}

// Text left in the change window is gone when it reopens, and the login is hidden while the change
// window shows.
TEST_F(LoginTest, ChangeWindowOpensEmptyWithTheFocusOnTheOldPassword) {
    openLogin();
    QTest::mouseClick(login->btnCambiaPassword, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(change.get()));
    fillChange(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
    change->close();
    QTest::mouseClick(login->btnCambiaPassword, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(change.get()));
    EXPECT_FALSE(login->isVisible());
    for (QLineEdit* e : {change->txtPasswordOld, change->txtPasswordNew, change->txtConferma})
        EXPECT_EQ(e->text(), QString());
    EXPECT_TRUE(change->txtPasswordOld->hasFocus());
    EXPECT_FALSE(change->cmdOK->isEnabled());
}

TEST_F(LoginTest, ASuccessfulChangeStoresTheNewPasswordAndGoesBackToTheLogin) {
    openChange();
    // Old, new and confirmation are trimmed before use. The new value and its confirmation differ
    // only in outer blanks, so they pass, and the store then holds the upper-cased "NUOVA PAROLA".
    fillChange(QStringLiteral(" vorticelampone "), QStringLiteral("  Nuova Parola "), QStringLiteral("Nuova Parola"));
    QTest::mouseClick(change->cmdOK, Qt::LeftButton);
    EXPECT_EQ(dialogs.messages, (std::vector<Message>{{MessageKind::Plain, kDone}}));
    EXPECT_FALSE(change->isVisible());
    EXPECT_TRUE(login->isVisible());
    EXPECT_EQ(login->txtPassword->text(), QString());
    ASSERT_TRUE(QTest::qWaitForWindowActive(login.get()));
    EXPECT_TRUE(login->txtPassword->hasFocus());
    EXPECT_EQ(ReadStoredPassword(), QStringLiteral("NUOVA PAROLA"));

    dialogs.messages.clear();
    // After the change the old password is wrong, and the new one, typed in lower case, opens the
    // menu.
    tryLogin(QStringLiteral("vorticelampone"));
    EXPECT_EQ(dialogs.texts(), QStringList{kWrong});
    tryLogin(QStringLiteral("nuova parola"));
    EXPECT_EQ(menuShown, 1);
}

TEST_F(LoginTest, ChangeChecksTheOldPasswordFirstThenTheConfirmation) {
    const QByteArray before = readFile(store());
    openChange();
    fillChange(QStringLiteral("sbagliata"), QStringLiteral("a"), QStringLiteral("b"));
    QTest::mouseClick(change->cmdOK, Qt::LeftButton);
    // The old password is checked first: only that field is cleared and focused, and the new value
    // stays.
    EXPECT_EQ(dialogs.messages, (std::vector<Message>{{MessageKind::Plain, kOldWrong}}));
    EXPECT_EQ(change->txtPasswordOld->text(), QString());
    EXPECT_TRUE(change->txtPasswordOld->hasFocus());
    EXPECT_EQ(change->txtPasswordNew->text(), QStringLiteral("a"));

    // Differing in case only: refused, although both would store the same.
    dialogs.messages.clear();
    fillChange(QStringLiteral("vorticelampone"), QStringLiteral("Nuova"), QStringLiteral("nuova"));
    QTest::mouseClick(change->cmdOK, Qt::LeftButton);
    EXPECT_EQ(dialogs.messages, (std::vector<Message>{{MessageKind::Plain, kNotConfirmed}}));
    EXPECT_EQ(change->txtPasswordNew->text(), QString());
    EXPECT_EQ(change->txtConferma->text(), QString());
    EXPECT_EQ(change->txtPasswordOld->text(), QStringLiteral("vorticelampone"));
    EXPECT_TRUE(change->txtPasswordNew->hasFocus());
    EXPECT_TRUE(change->isVisible());
    // Neither refusal changed the store's bytes.
    EXPECT_EQ(readFile(store()), before);
}

TEST_F(LoginTest, APasswordTheCipherCannotKeepIsRefusedWithAWarning) {
    const QByteArray before = readFile(store());
    openChange();
    // 256 characters exceed what the cipher keeps, since it keeps length modulo 256. € lies above
    // code 255, whose high bits the cipher drops. Either value is refused with a warning, and the
    // store is left as it was.
    for (const QString& fresh : {QString(256, QLatin1Char('a')), QStringLiteral("caffè€")}) {
        dialogs.messages.clear();
        fillChange(QStringLiteral("vorticelampone"), fresh, fresh);
        QTest::mouseClick(change->cmdOK, Qt::LeftButton);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.last().kind, MessageKind::Warning);
        EXPECT_TRUE(dialogs.last().text.startsWith(QStringLiteral("Attenzione: "))) << dialogs.last().text.toStdString();
        EXPECT_TRUE(change->isVisible());
        EXPECT_EQ(readFile(store()), before);
    }
    // 255 Latin-1 characters are fine.
    dialogs.messages.clear();
    // 254 letters plus è make 255 characters, all below code 256, so the change is accepted.
    // Upper-casing turns the a's into A's, while the stored è stays lower case.
    const QString longest = QString(254, QLatin1Char('a')) + QStringLiteral("è");
    fillChange(QStringLiteral("vorticelampone"), longest, longest);
    QTest::mouseClick(change->cmdOK, Qt::LeftButton);
    EXPECT_EQ(dialogs.texts(), QStringList{kDone});
    EXPECT_EQ(ReadStoredPassword(), QString(254, QLatin1Char('A')) + QStringLiteral("è"));
}

// A missing store makes any old password wrong, and the refused change creates no file.
TEST_F(LoginTest, ChangeWithoutAStoreIsAWrongOldPasswordAndCreatesNothing) {
    QFile::remove(store());
    openChange();
    fillChange(QStringLiteral("vorticelampone"), QStringLiteral("x"), QStringLiteral("x"));
    QTest::mouseClick(change->cmdOK, Qt::LeftButton);
    EXPECT_EQ(dialogs.texts(), QStringList{kOldWrong});
    EXPECT_TRUE(filesIn(folder()).isEmpty());
}

TEST_F(LoginTest, AStoreThatCannotBeWrittenStaysAsItWasAndTheWindowStaysOpen) {
    const QByteArray before = readFile(store());
    openChange();
    fillChange(QStringLiteral("vorticelampone"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    {
        // Writes fail while fail lives, so the store keeps its old bytes and the change window
        // stays open.
        WritesFail fail;
        QTest::mouseClick(change->cmdOK, Qt::LeftButton);
    }
    EXPECT_EQ(dialogs.messages, (std::vector<Message>{{MessageKind::Plain, kChangeError}}));
    EXPECT_TRUE(change->isVisible());
    EXPECT_EQ(readFile(store()), before);

    dialogs.messages.clear();
    // A store that cannot be read during a change gives the change error, not the login's read
    // error.
    writeFile(store(), "[Accesso]\r\nValore=XYZ\r\n");
    QTest::mouseClick(change->cmdOK, Qt::LeftButton);
    EXPECT_EQ(dialogs.texts(), QStringList{kChangeError});
}

// A new store the disk refused to sync is no change: the same message, and
// the old store stays in place.
TEST_F(LoginTest, AStoreTheDiskRefusesToSyncIsAFailedChange) {
    const QByteArray before = readFile(store());
    openChange();
    fillChange(QStringLiteral("vorticelampone"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    {
        // Only the sync of file data is refused here.
        FakeSync sync;
        sync.refuse = {SyncTarget::FileData};
        QTest::mouseClick(change->cmdOK, Qt::LeftButton);
    }
    EXPECT_EQ(dialogs.messages, (std::vector<Message>{{MessageKind::Plain, kChangeError}}));
    EXPECT_TRUE(change->isVisible());
    EXPECT_EQ(readFile(store()), before);
}

TEST_F(LoginTest, ChangeOkFollowsAllThreeFieldsAndReturnOnlyMovesTheFocus) {
    openChange();
    QLineEdit* old = change->txtPasswordOld;
    old->setFocus();
    typeText(old, QStringLiteral("vorticelampone"));
    // Return moves the focus from old to new to confirmation, then back to old.
    QTest::keyClick(old, Qt::Key_Return);
    EXPECT_TRUE(change->txtPasswordNew->hasFocus());
    typeText(change->txtPasswordNew, QStringLiteral("uno"));
    EXPECT_FALSE(change->cmdOK->isEnabled());
    QTest::keyClick(change->txtPasswordNew, Qt::Key_Return);
    EXPECT_TRUE(change->txtConferma->hasFocus());
    typeText(change->txtConferma, QStringLiteral(" "));
    // OK needs all three fields non-blank, so a confirmation holding one blank keeps it off.
    EXPECT_FALSE(change->cmdOK->isEnabled());
    typeText(change->txtConferma, QStringLiteral("uno"));
    EXPECT_TRUE(change->cmdOK->isEnabled());
    QTest::keyClick(change->txtConferma, Qt::Key_Return);
    EXPECT_TRUE(old->hasFocus());
    EXPECT_TRUE(dialogs.messages.empty()) << "Return never presses OK";
    change->txtPasswordNew->clear();  // by code
    EXPECT_FALSE(change->cmdOK->isEnabled());
}

TEST_F(LoginTest, ClosingTheChangeWindowEmptiesAndFocusesTheLoginField) {
    openChange();
    login->txtPassword->setText(QStringLiteral("resto"));
    // Leaving the change window empties the login's field and gives it the focus; the program is
    // not ended.
    QTest::mouseClick(change->cmdEsci, Qt::LeftButton);
    EXPECT_FALSE(change->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(login.get()));
    EXPECT_EQ(login->txtPassword->text(), QString());
    EXPECT_TRUE(login->txtPassword->hasFocus());
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(termination.calls, 0);
}

}  // namespace
}  // namespace qv::test
