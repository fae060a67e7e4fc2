// The register card over a small three-field layout: every command from a
// starting state (records in the file, the position label) to the resulting
// label, messages and file bytes.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>
#include <array>
#include <optional>
#include <unistd.h>

#include "common/records/ArchiveError.h"
#include "common/records/RecordBuffer.h"
#include "common/records/RecordLayout.h"
#include "common/ui/card/RegisterCard.h"
#include "support/FakeSync.h"
#include "support/FakeWrite.h"
#include "support/Fakes.h"
#include "support/Widgets.h"

namespace qv::test {
namespace {

constexpr std::array<FieldDef, 3> kFields{{{"Nome", 10}, {"Codice", 5}, {"Flag", 2}}};
constexpr RecordLayout kLayout{kFields};
// The same card with a province pick list and a hidden attachment label.
constexpr std::array<FieldDef, 5> kWideFields{{{"Nome", 10}, {"Codice", 5}, {"Flag", 2}, {"Prov", 2}, {"File", 250}}};
constexpr RecordLayout kWideLayout{kWideFields};

enum class Command { First, Previous, Next, Last, Save, Duplicate };

const char* commandName(Command c) {
    switch (c) {
    case Command::First: return "First";
    case Command::Previous: return "Previous";
    case Command::Next: return "Next";
    case Command::Last: return "Last";
    case Command::Save: return "Save";
    case Command::Duplicate: return "Duplicate";
    }
    return "?";
}

// A record of the file, by the name it holds: "R1".."R9" hold code "C<n>" and
// no tick; "CARD" is what the card shows (code "K", ticked); "-" is a record
// of zero bytes.
QByteArray recordBytes(const QString& name) {
    RecordBuffer record(kLayout);
    if (name == QLatin1String("CARD")) {
        record.setText(0, name);
        record.setText(1, QStringLiteral("K"));
        record.setFlag(2, true);
    } else if (name != QLatin1String("-")) {
        record.setText(0, name);
        record.setText(1, QStringLiteral("C") + name.mid(1));
        record.setFlag(2, false);
    }
    return record.bytes();
}

QByteArray fileBytes(const QStringList& names) {
    QByteArray bytes;
    for (const QString& name : names) bytes += recordBytes(name);
    return bytes;
}

const QString kArchive = kArchiveAccessMessage;

struct Case {
    const char* title;
    int records;        // R1..Rn in the file at the start; -1: no file
    const char* label;  // position label at the start
    Command command;
    const char* wantLabel;
    std::vector<Message> wantMessages;
    const char* wantShown;  // the name the card shows afterwards
    QStringList wantFile;   // records afterwards; empty list: as at the start
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.title; }

const Message info(const QString& text) { return {MessageKind::Information, text}; }
const Message error(const QString& text) { return {MessageKind::Error, text}; }
const Message warning(const QString& text) { return {MessageKind::Warning, text}; }

const std::vector<Case> kCases = {
    // Empty archive: only Next empties the label.
    {"FirstOnEmpty", 0, "4", Command::First, "4", {info(kEmptyArchiveMessage)}, "CARD", {}},
    {"LastOnEmpty", 0, "4", Command::Last, "4", {info(kEmptyArchiveMessage)}, "CARD", {}},
    {"PreviousOnEmpty", 0, "", Command::Previous, "", {info(kEmptyArchiveMessage)}, "CARD", {}},
    {"NextOnEmptyEmptiesLabel", 0, "2", Command::Next, "", {info(kEmptyArchiveMessage)}, "CARD", {}},
    // Previous tests for "1" before it counts: no message even when empty.
    {"PreviousFromOneOnEmpty", 0, "1", Command::Previous, "1", {}, "CARD", {}},
    {"FirstOnMissingFileCreatesIt", -1, "", Command::First, "", {info(kEmptyArchiveMessage)}, "CARD", {}},
    // Browsing three records.
    {"First", 3, "2", Command::First, "1", {}, "R1", {}},
    {"Last", 3, "", Command::Last, "3", {}, "R3", {}},
    {"NextOnNewCard", 3, "", Command::Next, "1", {}, "R1", {}},
    {"Next", 3, "2", Command::Next, "3", {}, "R3", {}},
    {"NextTrimsLabel", 3, " 1 ", Command::Next, "2", {}, "R2", {}},
    {"NextOnLast", 3, "3", Command::Next, "3", {}, "CARD", {}},
    {"PreviousOnNewCard", 3, "", Command::Previous, "1", {}, "R1", {}},
    {"Previous", 3, "3", Command::Previous, "2", {}, "R2", {}},
    {"PreviousOnFirst", 3, "1", Command::Previous, "1", {}, "CARD", {}},
    // A label that names no record is a failure: the card stays as it was.
    {"NextWithWordLabel", 3, "x", Command::Next, "x", {error(kArchive)}, "CARD", {}},
    {"PreviousFromZero", 3, "0", Command::Previous, "0", {error(kArchive)}, "CARD", {}},
    {"PreviousBeyondEnd", 3, "7", Command::Previous, "7", {error(kArchive)}, "CARD", {}},
    // Saving.
    {"SaveAppends", 3, "", Command::Save, "4", {info(kInsertedMessage)}, "CARD", {"R1", "R2", "R3", "CARD"}},
    {"SaveFirstOfArchive", -1, "", Command::Save, "1", {info(kInsertedMessage)}, "CARD", {"CARD"}},
    {"SaveOverwrites", 3, "2", Command::Save, "2", {info(kUpdatedMessage)}, "CARD", {"R1", "CARD", "R3"}},
    {"SaveBeyondEndFillsWithEmptyRecords", 3, "5", Command::Save, "5", {info(kUpdatedMessage)}, "CARD",
     {"R1", "R2", "R3", "-", "CARD"}},
    {"SaveAtZero", 3, "0", Command::Save, "0", {error(kArchive)}, "CARD", {}},
    // Duplicate writes nothing.
    {"DuplicateNewCard", 3, "", Command::Duplicate, "", {warning(kDuplicateRefusedMessage)}, "CARD", {}},
    {"Duplicate", 3, "2", Command::Duplicate, "", {info(kDuplicatedMessage)}, "CARD", {}},
};

class RegisterCardTest : public SeamTest, public ::testing::WithParamInterface<Case> {
protected:
    RegisterCardTest() {
        nome = new QLineEdit(&window);
        codice = new QLineEdit(&window);
        flag = new QCheckBox(&window);
        position = new QLabel(&window);
        nome->setText(QStringLiteral("CARD"));
        codice->setText(QStringLiteral("K"));
        flag->setChecked(true);
    }

    RegisterCardSpec spec() {
        RegisterCardSpec s;
        s.file = [this] { return path(QStringLiteral("Test.pro")); };
        s.layout = &kLayout;
        s.bindings = {{nome, 0}, {codice, 1}, {flag, 2}};
        s.position = position;
        s.firstField = nome;
        s.checks = {requireText(nome, QStringLiteral("manca il nome")),
                    requireText(codice, QStringLiteral("manca il codice"))};
        s.duplicateClears = {codice};
        s.duplicateFocus = codice;
        return s;
    }

    void writeFile(const QByteArray& bytes) {
        QFile file(path(QStringLiteral("Test.pro")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QByteArray readFile() {
        QFile file(path(QStringLiteral("Test.pro")));
        if (!file.open(QIODevice::ReadOnly)) return "<missing>";
        return file.readAll();
    }

    void run(RegisterCard& card, Command command) {
        switch (command) {
        case Command::First: card.first(); break;
        case Command::Previous: card.previous(); break;
        case Command::Next: card.next(); break;
        case Command::Last: card.last(); break;
        case Command::Save: card.save(); break;
        case Command::Duplicate: card.duplicate(); break;
        }
    }

    QWidget window;
    QLineEdit* nome;
    QLineEdit* codice;
    QCheckBox* flag;
    QLabel* position;
};

TEST_P(RegisterCardTest, CommandFromState) {
    const Case& c = GetParam();
    QStringList start;
    for (int i = 1; i <= c.records; ++i) start << QStringLiteral("R%1").arg(i);
    if (c.records >= 0) writeFile(fileBytes(start));
    position->setText(QString::fromLatin1(c.label));
    RegisterCard card(&window, spec());

    run(card, c.command);

    EXPECT_EQ(position->text(), QString::fromLatin1(c.wantLabel)) << commandName(c.command);
    EXPECT_EQ(dialogs.messages, c.wantMessages);
    EXPECT_EQ(nome->text(), QString::fromLatin1(c.wantShown));
    EXPECT_EQ(readFile(), fileBytes(c.wantFile.isEmpty() ? start : c.wantFile));
    if (QString::fromLatin1(c.wantShown).startsWith(QLatin1Char('R'))) {
        EXPECT_EQ(codice->text(), QStringLiteral("C") + QString::fromLatin1(c.wantShown).mid(1));
        EXPECT_FALSE(flag->isChecked());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RegisterCardTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.title); });

using RegisterCardFixture = RegisterCardTest;

// A save the disk does not take (no room, a short write), or
// a register that is a link planted in the shared folder: the archive
// message, no success, the label as it was and the file (or the file the link
// points to) byte for byte as before, for an append and for an overwrite.
TEST_F(RegisterCardFixture, AFailedSaveReportsAndChangesNothing) {
    enum Fault { NoRoom, ShortWrite, Link };
    QTemporaryDir outside;
    const QString important = outside.filePath(QStringLiteral("importante"));
    const QByteArray start = fileBytes({"R1", "R2"});
    for (Fault fault : {NoRoom, ShortWrite, Link}) {
        for (const char* label : {"", "1"}) {
            SCOPED_TRACE(testing::Message() << "fault " << fault << ", label \"" << label << '"');
            QFile::remove(path(QStringLiteral("Test.pro")));
            if (fault == Link) {
                QFile f(important);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(start) == start.size());
                ASSERT_TRUE(QFile::link(important, path(QStringLiteral("Test.pro"))));
            } else {
                writeFile(start);
            }
            RegisterCard card(&window, spec());
            std::optional<FakeWrite> write;
            if (fault == NoRoom) write.emplace(1);
            if (fault == ShortWrite) write.emplace(1, 7);
            dialogs.messages.clear();
            position->setText(QString::fromLatin1(label));
            card.save();
            EXPECT_EQ(position->text(), QString::fromLatin1(label));
            EXPECT_EQ(dialogs.messages, std::vector<Message>{error(kArchive)});
            EXPECT_EQ(readFile(), start);
            EXPECT_EQ(QFileInfo(path(QStringLiteral("Test.pro"))).isSymLink(), fault == Link);
        }
    }
}

// A save is on the disk before the card says so: at the sync no message has
// been shown and the label still holds what it held. A sync the disk refuses
// is a failed save like any other write error, and a refused append is taken
// back, so that saving again adds the card once.
TEST_F(RegisterCardFixture, ASaveIsReportedOnlyOnceTheDiskHasIt) {
    writeFile(fileBytes({"R1", "R2"}));
    RegisterCard card(&window, spec());
    struct SaveCase {
        const char* label;
        const char* wantLabel;
        Message wantMessage;
        QStringList wantFile;
    };
    for (const SaveCase& c : {SaveCase{"", "3", info(kInsertedMessage), {"R1", "R2", "CARD"}},
                              SaveCase{"1", "1", info(kUpdatedMessage), {"CARD", "R2", "CARD"}}}) {
        SCOPED_TRACE(c.label);
        FakeSync sync;
        std::vector<std::pair<size_t, QString>> seen;  // messages shown and label, at each sync
        sync.onSync = [&](SyncTarget) { seen.emplace_back(dialogs.messages.size(), position->text()); };
        dialogs.messages.clear();
        position->setText(QString::fromLatin1(c.label));
        card.save();
        EXPECT_EQ(sync.calls, std::vector<SyncTarget>{SyncTarget::FileData});
        EXPECT_EQ(seen, (std::vector<std::pair<size_t, QString>>{{0, QString::fromLatin1(c.label)}}));
        EXPECT_EQ(dialogs.messages, std::vector<Message>{c.wantMessage});
        EXPECT_EQ(position->text(), QString::fromLatin1(c.wantLabel));
        EXPECT_EQ(readFile(), fileBytes(c.wantFile));
    }
}

TEST_F(RegisterCardFixture, ASyncTheDiskRefusesIsAFailedSave) {
    writeFile(fileBytes({"R1", "R2"}));
    RegisterCard card(&window, spec());
    FakeSync sync;
    sync.refuse = {SyncTarget::FileData};
    for (const char* label : {"", "1"}) {
        SCOPED_TRACE(label);
        dialogs.messages.clear();
        position->setText(QString::fromLatin1(label));
        card.save();
        EXPECT_EQ(dialogs.messages, std::vector<Message>{error(kArchive)});
        EXPECT_EQ(position->text(), QString::fromLatin1(label));
        EXPECT_EQ(readFile(), fileBytes({"R1", "R2"})) << "a refused append is taken back, an overwrite put back";
    }
}

// A file that cannot be opened at all (a folder in its place): Next leaves a
// new card new, so that Save still appends.
TEST_F(RegisterCardFixture, FailedNextLeavesTheCardNew) {
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("Test.pro")));
    RegisterCard card(&window, spec());
    card.next();
    EXPECT_EQ(position->text(), QString());
    EXPECT_EQ(dialogs.messages, std::vector<Message>{error(kArchive)});
}

// Checks run in order, before the file is even opened.
TEST_F(RegisterCardFixture, ChecksStopTheSaveBeforeTheFileIsOpened) {
    ASSERT_TRUE(showActive(window));
    nome->setText(QStringLiteral("  "));
    codice->clear();
    RegisterCard card(&window, spec());
    card.save();
    EXPECT_EQ(dialogs.messages, std::vector<Message>{warning(QStringLiteral("manca il nome"))});
    EXPECT_TRUE(nome->hasFocus());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Test.pro"))));

    dialogs.messages.clear();
    nome->setText(QStringLiteral("A"));
    card.save();
    EXPECT_EQ(dialogs.messages, std::vector<Message>{warning(QStringLiteral("manca il codice"))});
    EXPECT_TRUE(codice->hasFocus());
    EXPECT_EQ(position->text(), QString());
}

// A check whose message names what was typed composes it when it fails, and
// may leave the focus where it is.
TEST_F(RegisterCardFixture, AComposedMessageNamesTheTextAtTheSave) {
    ASSERT_TRUE(showActive(window));
    RegisterCardSpec s = spec();
    s.checks.push_back({[this] { return codice->text() != QLatin1String("K"); }, QString(), nullptr,
                        MessageKind::Plain, [this] { return QStringLiteral("codice ") + codice->text() + "?"; }});
    RegisterCard card(&window, std::move(s));
    nome->setFocus();
    codice->setText(QStringLiteral("Z"));
    card.save();
    EXPECT_EQ(dialogs.messages, (std::vector<Message>{{MessageKind::Plain, QStringLiteral("codice Z?")}}));
    EXPECT_TRUE(nome->hasFocus());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Test.pro"))));
}

// The card's settings: its append wording and its kind of archive box; the
// normaliser runs before the checks.
TEST_F(RegisterCardFixture, CardSettingsApply) {
    RegisterCardSpec s = spec();
    s.appendMessage = kSavedMessage;
    s.archiveBoxKind = MessageKind::Warning;
    s.normalise = [this] { codice->setText(codice->text().trimmed()); };
    RegisterCard card(&window, std::move(s));
    codice->setText(QStringLiteral(" K "));
    card.save();
    EXPECT_EQ(dialogs.messages, std::vector<Message>{info(kSavedMessage)});
    EXPECT_EQ(readFile(), fileBytes({"CARD"}));

    dialogs.messages.clear();
    position->setText(QStringLiteral("x"));
    card.save();
    EXPECT_EQ(dialogs.messages, std::vector<Message>{warning(kArchive)});
}

// A flag that is neither "Sì" nor "No" leaves the box unticked, not with the
// previous record's tick.
TEST_F(RegisterCardFixture, ForeignFlagLoadsUnticked) {
    QByteArray bytes = recordBytes(QStringLiteral("R1"));
    bytes[kLayout.offset(2)] = 2;
    bytes[kLayout.offset(2) + 1] = 'x';
    bytes[kLayout.offset(2) + 2] = 'y';
    QByteArray yes = recordBytes(QStringLiteral("CARD"));
    writeFile(yes + bytes);
    RegisterCard card(&window, spec());
    card.first();
    EXPECT_TRUE(flag->isChecked());
    card.next();
    EXPECT_EQ(nome->text(), QStringLiteral("R1"));
    EXPECT_FALSE(flag->isChecked());
}

// New empties texts, pick-list selections, ticks and hidden labels, then
// applies the card's defaults and puts the focus on the first field.
TEST_F(RegisterCardFixture, NewClearsEverything) {
    auto* combo = new QComboBox(&window);
    combo->setEditable(true);
    combo->addItems({QStringLiteral("AG"), QStringLiteral("AL")});
    combo->setCurrentIndex(1);
    auto* hidden = new QLabel(QStringLiteral("/tmp/a.pdf"), &window);
    RegisterCardSpec s = spec();
    s.layout = &kWideLayout;
    s.bindings.push_back({combo, 3});
    s.bindings.push_back({hidden, 4});
    s.reset = [this] { codice->setText(QStringLiteral("00")); };
    ASSERT_TRUE(showActive(window));
    position->setText(QStringLiteral("3"));
    RegisterCard card(&window, std::move(s));

    card.newCard();

    EXPECT_EQ(nome->text(), QString());
    EXPECT_EQ(codice->text(), QStringLiteral("00"));
    EXPECT_FALSE(flag->isChecked());
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(combo->currentText(), QString());
    EXPECT_EQ(hidden->text(), QString());
    EXPECT_EQ(position->text(), QString());
    EXPECT_TRUE(nome->hasFocus());
    EXPECT_TRUE(dialogs.messages.empty());
}

// The commands are wired to the card's buttons.
TEST_F(RegisterCardFixture, ButtonsRunTheCommands) {
    writeFile(fileBytes({"R1", "R2"}));
    RegisterCardSpec s = spec();
    auto* last = new QPushButton(&window);
    s.commands.last = last;
    RegisterCard card(&window, std::move(s));
    last->click();
    EXPECT_EQ(position->text(), QStringLiteral("2"));
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
// A card that forgot a field would empty it on every save: it never starts.
TEST_F(RegisterCardFixture, EveryFieldMustBeBoundExactlyOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    RegisterCardSpec missing = spec();
    missing.bindings.pop_back();
    EXPECT_DEATH(RegisterCard(&window, std::move(missing)), "record field 2 is bound 0 times");
    RegisterCardSpec twice = spec();
    twice.bindings.push_back(twice.bindings.front());
    EXPECT_DEATH(RegisterCard(&window, std::move(twice)), "record field 0 is bound 2 times");
}
}  // namespace qv::test
