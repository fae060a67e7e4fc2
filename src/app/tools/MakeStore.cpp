// Build step: writes the password store installed with the program, holding
// the first-access password. With --if-missing an existing store is left as
// it is (it may hold a changed password).
// Usage: make_store [--if-missing] <output file>
#include <QCoreApplication>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "common/files/WholeFile.h"
#include "common/text/Text.h"
#include "shell/Crypt.h"
#include "shell/Password.h"
#include "shell/PasswordStore.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bool ifMissing = argc == 3 && QByteArray(argv[1]) == "--if-missing";
    if (argc != 2 && !ifMissing) {
        std::fprintf(stderr, "usage: make_store [--if-missing] <output file>\n");
        return 2;
    }
    const char* target = argv[argc - 1];
    if (ifMissing && QFile::exists(QFile::decodeName(target))) return 0;
    const QByteArray text = "[" + qv::kPasswordSection.toUtf8() + "]\r\n" + qv::kPasswordKey.toUtf8() + "=" +
                            qv::TCrypt::Encripta(qv::TrimUpper(qv::kDefaultPassword)).toUtf8() + "\r\n";
    if (!QDir().mkpath(QFileInfo(QFile::decodeName(target)).absolutePath()) ||
        qv::WriteWholeFile(QFile::decodeName(target), text) != qv::WholeFile::Commit::Done) {
        std::fprintf(stderr, "make_store: cannot write %s\n", target);
        return 1;
    }
    return 0;
}
