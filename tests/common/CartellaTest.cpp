// The customer folder: refused on an unsaved card, created once (the office
// group's) and opened, never opened when it cannot be created.
#include <QDir>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

#include "common/ui/card/Cartella.h"
#include "support/Fakes.h"
#include "support/OfficeGroup.h"
#include "support/Widgets.h"

namespace qv {
namespace {

using test::child;

class CartellaTest : public test::SeamTest {
protected:
    void clickOpen() {
        dialogs.modalScripts.push_back([](QDialog& d) {
            child<QPushButton>(d, "btnApriCartella")->click();
            return d.result();
        });
    }
};

TEST_F(CartellaTest, UnsavedCardGetsTheWarningAndNoDialog) {
    OpenCustomerFolder(nullptr, QStringLiteral("  "));
    EXPECT_EQ(dialogs.last(), (test::Message{MessageKind::Warning, kFolderNeedsSavedCard}));
    EXPECT_TRUE(dialogs.modalsRun.isEmpty());
}

TEST_F(CartellaTest, FolderIsCreatedOnceAndOpenedEachTime) {
    clickOpen();
    OpenCustomerFolder(nullptr, QStringLiteral(" 12 "));
    const QString folderPath = path(QStringLiteral("Cliente_12"));
    EXPECT_TRUE(QFileInfo(folderPath).isDir());
    QFile mark(folderPath + QStringLiteral("/documento.txt"));
    ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
    mark.close();

    clickOpen();
    OpenCustomerFolder(nullptr, QStringLiteral("12"));
    EXPECT_TRUE(QFile::exists(folderPath + QStringLiteral("/documento.txt")));  // left unchanged
    EXPECT_EQ(desktop.opened, QStringList(2, folderPath));
    EXPECT_TRUE(dialogs.messages.empty());
}

// The customer's folder is the office group's, so that every account of
// the group can put the customer's documents there.
TEST_F(CartellaTest, ANewFolderTakesTheProgramFoldersGroupWhereTheWriterBelongsToIt) {
    test::ExpectMadeInTheOfficeGroup(folder(), QStringLiteral("Cliente_7"), [this](const QString& made) {
        clickOpen();
        OpenCustomerFolder(nullptr, QStringLiteral("7"));
        return QFileInfo(made).isDir();
    });
}

TEST_F(CartellaTest, FolderThatCannotBeCreatedIsNotOpened) {
    QFile blocker(path(QStringLiteral("Cliente_3")));  // a file where the folder goes
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    clickOpen();
    OpenCustomerFolder(nullptr, QStringLiteral("3"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.last().kind, MessageKind::Error);
    EXPECT_TRUE(dialogs.last().text.startsWith(QStringLiteral("Attenzione: il sistema non permette di accedere")));
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(CartellaTest, CloseCreatesNothing) {
    dialogs.modalScripts.push_back([](QDialog& d) {
        child<QPushButton>(d, "btnChiudi")->click();
        return d.result();
    });
    OpenCustomerFolder(nullptr, QStringLiteral("5"));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Cliente_5"))));
}

}  // namespace
}  // namespace qv
