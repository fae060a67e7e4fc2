#pragma once
// Record files for any layout, in the test's program folder: write a few
// records from field texts, read one stored record back, read a file's bytes.
//
//   writeRecords(kStaffFileName, kStaffLayout, {{{staff::Cognome, "Rossi"}}, {}});
//   EXPECT_EQ(storedRecord(kStaffFileName, kStaffLayout, 2).text(staff::Nome), "");
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <functional>
#include <map>

#include <gtest/gtest.h>

#include "common/platform/ProgramFolder.h"
#include "common/records/RecordBuffer.h"
#include "common/records/RecordFile.h"

namespace qv::test {

// One record's texts by field; flags are texts too ("Sì", "No").
template <typename Field>
using FieldTexts = std::map<Field, QString>;

template <typename Field>
RecordBuffer makeRecord(const RecordLayout& layout, const FieldTexts<Field>& texts) {
    RecordBuffer record(layout);
    for (const auto& [field, text] : texts) record.setText(static_cast<int>(field), text);
    return record;
}

// Appends the records, in order, to the file of that name (created when missing).
template <typename Field>
void writeRecords(const QString& fileName, const RecordLayout& layout, const QList<FieldTexts<Field>>& records) {
    RecordFile file = RecordFile::OpenOrCreate(fileName, layout);
    for (const auto& texts : records) file.append(makeRecord(layout, texts));
    file.close();
}

// Writes `count` records to the file at path at once (no sync per record),
// record i made by make(record, i) on an emptied buffer: a file large enough
// to be read by several threads. A test failure when the write fails.
inline void writeManyRecords(const QString& path, const RecordLayout& layout, int count,
                             const std::function<void(RecordBuffer& record, int i)>& make) {
    QByteArray bytes;
    RecordBuffer record(layout);
    for (int i = 0; i < count; ++i) {
        record.clear();
        make(record, i);
        bytes += record.bytes();
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The whole file as stored; empty when there is none.
inline QByteArray fileBytes(const QString& fileName) {
    QFile file(programPath(fileName));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Record n (1-based) as stored; a test failure and an empty record when the
// file is shorter.
inline RecordBuffer storedRecord(const QString& fileName, const RecordLayout& layout, qint64 n) {
    RecordBuffer record(layout);
    const QByteArray bytes = fileBytes(fileName);
    const qint64 size = layout.size();
    if (n < 1 || bytes.size() < n * size) {
        ADD_FAILURE() << fileName.toStdString() << " holds no record " << n;
        return record;
    }
    record.assign(bytes.constData() + (n - 1) * size);
    return record;
}

}  // namespace qv::test
