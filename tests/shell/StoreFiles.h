#pragma once
// Password-store fixtures: writing and reading a store file.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include "shell/Crypt.h"
#include "support/WritesFail.h"

namespace qv::test {

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

inline QByteArray readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return "<unreadable>";
    return f.readAll();
}

// A store as installed: section, key, enciphered value, CRLF.
inline QByteArray storeHolding(const QString& password) {
    return "[Accesso]\r\nValore=" + TCrypt::Encripta(password).toLatin1() + "\r\n";
}

inline QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

}  // namespace qv::test
