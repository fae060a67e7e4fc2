#pragma once
// Generated years of a yearly register (calls, sales) for the benchmarks:
// record i is dated day i % 28 + 1 of month i % 12 + 1, one in ten of the
// year before, at a time of the working day; each register fills the rest.
#include <QFile>
#include <QString>

#include <cstdio>
#include <optional>

#include <functional>

#include "common/records/RecordBuffer.h"
#include "common/records/YearlyRecordHead.h"
#include "common/text/Months.h"

#include "GeneratedArchive.h"

namespace qv::bench {

// Writes `count` records of `layout` to path, the head as above and the rest
// by fillRest(record, i), in blocks of a few megabytes.
inline bool GenerateYear(const QString& path, const RecordLayout& layout, long count,
                         const std::function<void(RecordBuffer& record, long i)>& fillRest) {
    return WriteGeneratedRecords(path, layout, count, [&](RecordBuffer& r, long i) {
        const int month = int(i % 12) + 1;
        const int day = int(i % 28) + 1;
        const QString year = i % 10 == 0 ? QStringLiteral("2023") : QStringLiteral("2024");
        const QString dd = QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0'));
        const QString mm = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
        r.setText(yearly::Giorno, dd);
        r.setText(yearly::Mese, MonthName(month));
        r.setText(yearly::Anno, year);
        r.setText(yearly::Data, dd + QLatin1Char('/') + mm + QLatin1Char('/') + year);
        r.setText(yearly::Ore, QStringLiteral("%1").arg(int(8 + i % 10), 2, 10, QLatin1Char('0')));
        r.setText(yearly::Minuti, QStringLiteral("%1").arg(int(i % 60), 2, 10, QLatin1Char('0')));
        r.setText(yearly::Ora, r.text(yearly::Ore) + QLatin1Char(':') + r.text(yearly::Minuti));
        fillRest(r, i);
    });
}

// The year a yearly benchmark runs over: <work folder> [records]; the file of
// that name in the work folder, made by generate unless it holds that many
// records already. Nothing when the arguments are missing or the making fails.
inline std::optional<GeneratorArguments> benchYear(int argc, char** argv, const char* usage, const QString& fileName,
                                                   const RecordLayout& layout,
                                                   const std::function<bool(const QString& path, long count)>& generate) {
    std::optional<GeneratorArguments> args = generatorArguments(argc, argv, usage, 1000000);
    if (!args) return std::nullopt;
    args->path += QLatin1Char('/') + fileName;
    if (QFile(args->path).size() != qint64(args->count) * layout.size()) {
        std::printf("generating %ld records...\n", args->count);
        std::fflush(stdout);
        if (!generate(args->path, args->count)) return std::nullopt;
    }
    return args;
}

}  // namespace qv::bench
