#include "common/FillProgress.h"

#include "common/RecordFile.h"

namespace qv {

void ScanRecords(RecordFile& file, FillProgress* progress,
                 const std::function<void(qint64 index, const char* record)>& visit) {
    if (!progress) {
        file.scan(visit);
        return;
    }
    progress->setTotal(file.count());
    progress->check();
    // Every few thousand records: often enough for a smooth bar and a prompt
    // stop, rarely enough to cost nothing.
    constexpr qint64 kStep = 4096;
    file.scan([&](qint64 index, const char* record) {
        if (index % kStep == 0) {
            progress->setDone(index);
            progress->check();
        }
        visit(index, record);
    });
    progress->setDone(progress->total());
}

}  // namespace qv
