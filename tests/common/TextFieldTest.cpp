// Text fields and flags: what reaches the disk and what comes back.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "common/records/CustomerRecord.h"
#include "common/records/RecordBuffer.h"
#include "common/text/TextField.h"

namespace qv {
namespace {

QByteArray storedField(const QString& text, int width) {
    // The field starts full of 0x55, so the checks prove that StoreTextField writes all width + 1
    // bytes, zeros included.
    QByteArray field(width + 1, '\x55');  // junk from an earlier record
    StoreTextField(field.data(), width, text);
    return field;
}

// Builds a field by hand from a length byte, the text and zeros, cut to width + 1 so that nothing
// lies past the field.
QByteArray fieldBytes(int length, const QByteArray& text, int width) {
    QByteArray field(width + 1, '\0');
    field[0] = static_cast<char>(length);
    field.replace(1, text.size(), text);
    return field.left(width + 1);
}

struct StoreCase {
    const char* what;
    QString text;
    int width;
    QByteArray bytes;  // length byte and text; the rest of the field must be zero
};

TEST(TextField, StoreTrimsConvertsCutsAndZeroesTheRest) {
    const StoreCase cases[] = {
        {"empty", QString(), 5, QByteArray("\x00", 1)},
        {"outer blanks and controls go, inner stay", QStringLiteral(" \t\x01Mario  Rossi\r\n "), 20,
         QByteArray("\x0cMario  Rossi")},
        {"no-break space is not trimmed", QStringLiteral("\u00a0x"), 5, QByteArray("\x02\xa0x")},
        {"cut after trimming", QStringLiteral("   abcdefgh"), 5, QByteArray("\x05" "abcde")},
        {"accents in Windows-1252", QStringLiteral("Nicol\u00f2 \u20ac"), 10, QByteArray("\x08Nicol\xf2 \x80")},
        {"a decomposed letter is its one byte", QStringLiteral("Forli\u0300 1"), 7, QByteArray("\x07" "Forl\xec 1")},
        {"greek letter and emoji are one ? each", QStringLiteral("a\u03b1b\U0001F600c"), 10,
         QByteArray("\x05" "a?b?c")},
        {"cut counts converted characters", QStringLiteral("\U0001F600\U0001F600\U0001F600"), 2,
         QByteArray("\x02??")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray field = storedField(c.text, c.width);
        ASSERT_EQ(field.size(), c.width + 1);
        EXPECT_EQ(field.left(c.bytes.size()), c.bytes);
        EXPECT_EQ(field.mid(c.bytes.size()), QByteArray(c.width + 1 - c.bytes.size(), '\0'));
    }
}

TEST(TextField, LoadClampsTrimsAndIgnoresTheUnusedBytes) {
    struct LoadCase {
        const char* what;
        QByteArray field;
        int width;
        QString text;
    };
    // The length byte is clamped to the width and only that many bytes are read, then trimmed
    // again, so "\x06 \x01ab\t\0" loads as "ab".
    const LoadCase cases[] = {
        {"junk after the text is never read", QByteArray("\x03" "abcXYZ"), 6, QStringLiteral("abc")},
        {"length above the width is clamped", QByteArray("\xff" "abcdef"), 6, QStringLiteral("abcdef")},
        {"length 51 on a width of 50", fieldBytes(51, QByteArray(50, 'x'), 50), 50, QString(50, QLatin1Char('x'))},
        {"loading trims again", QByteArray("\x06 \x01" "ab\t\x00", 7), 6, QStringLiteral("ab")},
        {"zero-filled", QByteArray(7, '\0'), 6, QString()},
        {"undefined byte decodes to its control", QByteArray("\x02\x81z"), 2, QStringLiteral("\u0081z")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LoadTextField(c.field.constData(), c.width), c.text);
    }
}

TEST(TextField, FlagsAreStoredAsTheirWindows1252BytesAndOnlySiChecks) {
    // Even an empty field takes its length byte plus the whole width.
    EXPECT_EQ(storedField(QString(), 2).size(), 3);
    QByteArray field(3, '\0');
    StoreFlagField(field.data(), 2, true);
    EXPECT_EQ(field, QByteArray("\x02\x53\xec"));
    EXPECT_TRUE(LoadFlagField(field.constData(), 2));
    StoreFlagField(field.data(), 2, false);
    EXPECT_EQ(field, QByteArray("\x02\x4e\x6f"));
    EXPECT_FALSE(LoadFlagField(field.constData(), 2));

    // Only the exact bytes written for true count as checked. A zero field, other byte pairs and a
    // length of 1 over the right bytes all read as unchecked.
    const QByteArray unchecked[] = {QByteArray(3, '\0'), QByteArray("\x02si"), QByteArray("\x02S\xcc"),
                                    QByteArray("\x01S\xec"), QByteArray("\x02\xc3\xac")};
    for (const auto& f : unchecked) EXPECT_FALSE(LoadFlagField(f.constData(), 2)) << f.toHex().constData();
    EXPECT_TRUE(LoadFlagField(QByteArray("\xff\x53\xec").constData(), 2)) << "length clamped to the width";
}

TEST(TextField, ShorterTextLeavesNothingOfTheLongerOneInTheRecord) {
    // The 251 bytes checked are Note's length byte and the 250 characters written first. Storing
    // the shorter text zeroes everything past "corto".
    RecordBuffer buffer(kCustomerLayout);
    buffer.setText(customer::Note, QString(250, QLatin1Char('L')));
    buffer.setText(customer::Note, QStringLiteral("corto"));
    EXPECT_EQ(buffer.text(customer::Note), QStringLiteral("corto"));
    const int offset = kCustomerLayout.offset(customer::Note);
    EXPECT_FALSE(buffer.bytes().mid(offset, 251).contains('L'));
}

}  // namespace
}  // namespace qv
