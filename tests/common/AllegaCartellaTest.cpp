// The attachment dialog: Open buttons following the path boxes, browsing with
// refused and cancelled choices, and the hand-back per marker.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include "common/ui/card/AllegaCartella.h"
#include "support/Fakes.h"
#include "support/Widgets.h"

namespace qv {
namespace {

using test::child;

// Each test runs with three markers registered; every hand-back lands in received together with
// the marker it came through, so a test can check both where the slots went and what they held.
class AllegaCartellaTest : public test::SeamTest {
protected:
    AllegaCartellaTest() {
        for (const char* marker : {"clienti", "istruttori", "magazzino"}) {
            const QString m = QString::fromLatin1(marker);
            // m is copied for each turn of the loop, so each target reports its own marker rather
            // than the last one.
            AttachmentTargets::registerTarget(m, [this, m](const AttachmentSlots& s) { received.push_back({m, s}); });
        }
    }
    // The registered lambdas hold this, so a target left registered after the fixture is destroyed
    // would write into a received that no longer exists.
    ~AllegaCartellaTest() override {
        for (const char* marker : {"clienti", "istruttori", "magazzino"})
            AttachmentTargets::unregisterTarget(QString::fromLatin1(marker));
    }
    static AttachmentSlots sample() {
        AttachmentSlots s;
        // Slot one pads its path and description with blanks, slot two has a description but no
        // path, and slot three has a path but no description; the tests use this mix to check
        // trimming and which btnApri buttons enable.
        s.files = {QStringLiteral(" /doc/a.pdf "), QString(), QStringLiteral("/doc/c.txt")};
        s.descriptions = {QStringLiteral("Contratto "), QStringLiteral("solo descrizione"), QString()};
        return s;
    }
    std::vector<std::pair<QString, AttachmentSlots>> received;
};

TEST_F(AllegaCartellaTest, OpenButtonsFollowThePathBoxes) {
    TfrmAllegaCartella dlg;
    // Every path box is empty at first, so no btnApri button can be pressed.
    for (const char* name : {"btnApri01", "btnApri02", "btnApri03"}) EXPECT_FALSE(child<QPushButton>(dlg, name)->isEnabled());
    dlg.setSlots(sample());  // filled by code: the buttons follow too
    EXPECT_TRUE(child<QPushButton>(dlg, "btnApri01")->isEnabled());
    // Slot two has only a description, so its button stays off; the expected text below shows that
    // setSlots trims the padded path.
    EXPECT_FALSE(child<QPushButton>(dlg, "btnApri02")->isEnabled());
    EXPECT_EQ(child<QLineEdit>(dlg, "txtFile01")->text(), QStringLiteral("/doc/a.pdf"));

    // fileAnswers queues what the next file chooser returns, and the click on btnSfoglia02
    // consumes it.
    dialogs.fileAnswers = {QStringLiteral("/home/u/foto.jpg")};
    child<QPushButton>(dlg, "btnSfoglia02")->click();
    EXPECT_EQ(child<QLineEdit>(dlg, "txtFile02")->text(), QStringLiteral("/home/u/foto.jpg"));
    EXPECT_TRUE(child<QPushButton>(dlg, "btnApri02")->isEnabled());

    // Only the path is emptied: the button follows it off, and the description is left as it was.
    child<QToolButton>(dlg, "imgCancella02")->click();
    EXPECT_TRUE(child<QLineEdit>(dlg, "txtFile02")->text().isEmpty());
    EXPECT_FALSE(child<QPushButton>(dlg, "btnApri02")->isEnabled());
    EXPECT_EQ(child<QLineEdit>(dlg, "txtDesc02")->text(), QStringLiteral("solo descrizione"));

    child<QPushButton>(dlg, "btnApri01")->click();
    // The trimmed absolute path becomes a file URL whose third slash is the path's own leading
    // one.
    EXPECT_EQ(desktop.opened, QStringList{QStringLiteral("file:///doc/a.pdf")});
}

// Whatever a stored path reads, it is opened as a local file: never an
// option of the desktop's command, a web address or a mail link. A relative
// path is taken in the program folder.
TEST_F(AllegaCartellaTest, AStoredPathOpensAsALocalFile) {
    // The characters ?, # and %, blanks and non-ASCII letters are percent-encoded, so nothing
    // after them is read as a query or fragment, while ; and $( pass through as plain path text.
    const std::pair<QString, QString> cases[] = {
        {"--help", "file://" + folder() + "--help"},
        {"https://esempio.example/a?b=1#c", "file://" + folder() + "https://esempio.example/a%3Fb=1%23c"},
        {"mailto:a@b.it?bcc=x@y.it", "file://" + folder() + "mailto:a@b.it%3Fbcc=x@y.it"},
        {QString::fromUtf8("/dati/Città 50% #1?.pdf"), "file:///dati/Citt%C3%A0%2050%25%20%231%3F.pdf"},
        {"/dati/-x;$(rm).pdf", "file:///dati/-x;$(rm).pdf"},
    };
    TfrmAllegaCartella dlg;
    for (const auto& [stored, link] : cases) {
        AttachmentSlots slots;
        slots.files[0] = stored;
        dlg.setSlots(slots);
        // Cleared for each case, so each link is checked against its own click; joining with |
        // would show a second open.
        desktop.opened.clear();
        child<QPushButton>(dlg, "btnApri01")->click();
        EXPECT_EQ(desktop.opened.join(u'|').toStdString(), link.toStdString()) << stored.toStdString();
    }
}

TEST_F(AllegaCartellaTest, BrowseKeepsThePathWhenCancelledOrNotStorable) {
    TfrmAllegaCartella dlg;
    dlg.setSlots(sample());
    // One slash plus 250 x makes 251 characters, one past what the case of 250 below shows is
    // accepted.
    const QString tooLong = QStringLiteral("/") + QString(250, QLatin1Char('x'));
    // The four answers are a cancelled chooser, a path too long, one with a CJK character and one
    // ending in a blank; the last three each raise the refusal warning, and the cancel raises
    // nothing.
    dialogs.fileAnswers = {std::nullopt, tooLong, QStringLiteral("/doc/\u4E2D.pdf"), QStringLiteral("/doc/nome ")};
    for (int i = 0; i < 4; ++i) child<QPushButton>(dlg, "btnSfoglia01")->click();
    EXPECT_EQ(child<QLineEdit>(dlg, "txtFile01")->text(), QStringLiteral("/doc/a.pdf"));
    EXPECT_EQ(dialogs.texts(), QStringList(3, kAttachmentPathRefused));
    EXPECT_EQ(dialogs.last().kind, MessageKind::Warning);

    const QString longest = QStringLiteral("/") + QString(249, QLatin1Char('x'));  // 250: fits
    dialogs.fileAnswers = {longest};
    child<QPushButton>(dlg, "btnSfoglia01")->click();
    EXPECT_EQ(child<QLineEdit>(dlg, "txtFile01")->text(), longest);
}

TEST_F(AllegaCartellaTest, ApplyHandsTheTrimmedSlotsToTheMarkersCard) {
    const QString longDescription(300, QLatin1Char('d'));  // cut only when the card saves
    // The padded marker still reaches the istruttori target, because the marker is trimmed before
    // the lookup.
    for (const char* marker : {"clienti", " istruttori ", "magazzino"}) {
        received.clear();
        AttachmentSlots in = sample();
        in.descriptions[2] = longDescription;
        // The script runs when OpenAttachments shows its dialog modally; it presses btnApplica and
        // returns the dialog's result as exec would.
        dialogs.modalScripts.push_back([](QDialog& d) {
            child<QPushButton>(d, "btnApplica")->click();
            return d.result();
        });
        OpenAttachments(nullptr, QString::fromLatin1(marker), in);
        ASSERT_EQ(received.size(), 1u) << marker;
        EXPECT_EQ(received[0].first, Trim(QString::fromLatin1(marker)));
        AttachmentSlots expected;
        expected.files = {QStringLiteral("/doc/a.pdf"), QString(), QStringLiteral("/doc/c.txt")};
        // Paths and descriptions come back trimmed, the empty path of slot two stays empty, and
        // the 300-character description arrives uncut.
        expected.descriptions = {QStringLiteral("Contratto"), QStringLiteral("solo descrizione"), longDescription};
        EXPECT_EQ(received[0].second, expected);
    }
}

TEST_F(AllegaCartellaTest, UnknownMarkerOrCancelHandsNothingBack) {
    // The lookup is case-sensitive, so Clienti misses clienti; the empty marker and chiamate were
    // never registered.
    for (const char* marker : {"Clienti", "", "chiamate"}) {
        TfrmAllegaCartella dlg;
        dlg.setMarker(QString::fromLatin1(marker));
        dlg.show();
        child<QPushButton>(dlg, "btnApplica")->click();
        EXPECT_TRUE(dlg.isVisible()) << marker;  // stays open
    }
    dialogs.modalScripts.push_back([](QDialog& d) {
        child<QPushButton>(d, "btnAnnulla")->click();
        return d.result();
    });
    // btnAnnulla ends the modal run, and no target receives anything.
    OpenAttachments(nullptr, QStringLiteral("clienti"), sample());
    EXPECT_TRUE(received.empty());
}

}  // namespace
}  // namespace qv
