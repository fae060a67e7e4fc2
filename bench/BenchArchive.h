#pragma once
// The generated "Clienti.pro" that a benchmark takes as its one argument: its
// folder becomes the program folder. Nothing, after printing the usage, when
// the argument is missing.
#include <QFileInfo>
#include <QString>

#include <cstdio>
#include <optional>

#include "common/platform/ProgramFolder.h"

namespace qv::bench {

inline std::optional<QFileInfo> archiveArgument(int argc, char** argv, const char* program) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <Clienti.pro>\n", program);
        return std::nullopt;
    }
    QFileInfo info(QString::fromLocal8Bit(argv[1]));
    setProgramFolder(info.absolutePath());
    return info;
}

}  // namespace qv::bench
