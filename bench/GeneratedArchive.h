#pragma once
// What the archive generators share: their arguments (<path> [count]), the
// made-up Italian names and towns, and writing the records in large blocks,
// every write checked.
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

#include "common/records/RecordBuffer.h"

namespace qv::bench {

struct GeneratorArguments {
    QString path;
    long count;
};

// <path> [count], as usage gives them ("generate_clienti <path> [count]");
// nothing, after printing the usage, when the path is missing.
inline std::optional<GeneratorArguments> generatorArguments(int argc, char** argv, const char* usage,
                                                            long defaultCount) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s\n", usage);
        return std::nullopt;
    }
    return GeneratorArguments{QString::fromLocal8Bit(argv[1]), argc > 2 ? std::atol(argv[2]) : defaultCount};
}

inline const QStringList& Surnames() {
    static const QStringList l = {"Rossi",  "Russo",  "Ferrari", "Esposito", "Bianchi", "Romano",  "Colombo",
                                  "Ricci",  "Marino", "Greco",   "Bruno",    "Gallo",   "Conti",   "De Luca",
                                  "Mancini", "Costa", "Giordano", "Rizzo",   "Lombardi", "Moretti"};
    return l;
}
inline const QStringList& FirstNames() {
    static const QStringList l = {"Mario", "Luca", "Giulia",   "Francesca", "Marco", "Anna",
                                  "Paolo", "Sara", "Giovanni", "Chiara",    "Nicolò", "Lucia"};
    return l;
}
inline const QStringList& Towns() {
    static const QStringList l = {"Milano",  "Roma",    "Napoli", "Torino",  "Forlì",  "Bologna",
                                  "Firenze", "Bari",    "Palermo", "Genova", "Verona", "Cesena"};
    return l;
}

// Writes `count` records of `layout` to path (replacing the file), record i
// made by make(record, i) on an emptied buffer. False on any failed write.
inline bool WriteGeneratedRecords(const QString& path, const RecordLayout& layout, long count,
                                  const std::function<void(RecordBuffer& record, long i)>& make) {
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    RecordBuffer record(layout);
    QByteArray block;
    for (long i = 0; i < count; ++i) {
        record.clear();
        make(record, i);
        block.append(record.bytes());
        if (block.size() > (8 << 20)) {
            if (out.write(block) != block.size()) return false;
            block.clear();
        }
    }
    return out.write(block) == block.size() && out.flush();
}

}  // namespace qv::bench
