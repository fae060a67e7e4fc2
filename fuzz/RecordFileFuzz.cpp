// Arbitrary bytes as a customer file: loading every field and flag, building
// list lines, searching, find-next and reloading must never read outside a
// record or crash, whatever the length bytes say.
#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <unistd.h>

#include "common/ArchiveError.h"
#include "common/CustomerRecord.h"
#include "common/RecordFile.h"
#include "common/Search.h"
#include "common/Win1252.h"
#include "customers/TrovaClienti.h"

namespace {
QString scratchPath() {
    const char* shm = "/dev/shm";
    const QString dir = QDir(QString::fromLatin1(shm)).exists() ? QString::fromLatin1(shm) : QDir::tempPath();
    return dir + QStringLiteral("/qv_fuzz_%1.pro").arg(::getpid());
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qv;
    // The first bytes choose the criteria and the find key; the rest is the file.
    const std::size_t head = std::min<std::size_t>(size, 16);
    const QString key = DecodeWin1252(reinterpret_cast<const char*>(data), static_cast<qsizetype>(head / 2));
    std::vector<SearchCriterion> criteria;
    for (std::size_t i = 0; i < head / 4; ++i) {
        criteria.push_back({data[i] % customer::FieldCount, key.mid(static_cast<qsizetype>(i))});
    }

    static const QString path = scratchPath();
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        f.write(reinterpret_cast<const char*>(data + head), static_cast<qint64>(size - head));
    }
    try {
        RecordFile file(path, kCustomerLayout);
        RecordBuffer record(kCustomerLayout);
        file.scan([&](qint64, const char* bytes) {
            record.assign(bytes);
            for (int f = 0; f < customer::FieldCount; ++f) (void)record.text(f);
            (void)record.flag(customer::Ricontatta);
            (void)BuildCustomerListLine(record);
        });
        const auto entries = SearchRecords(file, criteria, BuildCustomerListLine);
        QStringList lines;
        for (const auto& e : entries) lines << e.line;
        QString lastKey;
        int selected = 0;
        for (int i = 0; i < 3; ++i) {
            const int hit = FindNextInList(lines, selected, key, lastKey);
            if (hit >= 0) selected = hit;
        }
        if (!entries.empty()) {
            (void)ReloadChosenRecord(file, entries[static_cast<std::size_t>(selected)], BuildCustomerListLine, record);
            // Rewriting what was read must keep a whole, readable record.
            record.setText(customer::Note, key);
            file.overwrite(entries.front().recordNumber - 1, record);
        }
    } catch (const ArchiveError&) {
    }
    return 0;
}
