#pragma once
// Password-store fixtures: writing a store file, and making file writes fail.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <csignal>
#include <sys/resource.h>

#include <gtest/gtest.h>

#include "shell/Crypt.h"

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

// While alive, any file grown past a few bytes fails to write (EFBIG). We run
// as root, so permissions cannot make a write fail; the file-size limit can.
class WritesFail {
public:
    WritesFail() {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tight = saved_;
        tight.rlim_cur = 4;
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~WritesFail() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    WritesFail(const WritesFail&) = delete;
    WritesFail& operator=(const WritesFail&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

inline QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

}  // namespace qv::test
