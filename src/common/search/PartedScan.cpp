#include "common/search/PartedScan.h"

#include <algorithm>

#include "common/platform/HelperThreads.h"
#include "common/records/RecordFile.h"

namespace qv {

namespace {
// Below this many records one thread is quick enough.
constexpr qint64 kRecordsPerPart = 16384;
// Progress is added up every so many records, so the parts do not contend
// for it; a stop is looked for at every record (one relaxed load).
constexpr qint64 kProgressStep = 256;
}  // namespace

PartedScan::PartedScan(const QString& path, const RecordLayout& layout) : path_(path), layout_(&layout) {
    RecordFile file(path, layout);
    records_ = file.count();
    file.close();
    parts_ = int(std::clamp<qint64>(records_ / kRecordsPerPart, 1, HelperThreads::most()));
}

void PartedScan::run(FillProgress* progress,
                     const std::function<void(int part, qint64 index, const char* record)>& visit) {
    if (progress) progress->setTotal(records_);
    HelperThreads::runParts(parts_, [&](int part) {
        const qint64 first = records_ * part / parts_;
        const qint64 last = records_ * (part + 1) / parts_;
        RecordFile file(path_, *layout_);
        qint64 seen = 0;
        file.scan(first, last - first, [&](qint64 index, const char* record) {
            if (progress) {
                progress->check();
                if (++seen == kProgressStep) {
                    progress->advance(seen);
                    seen = 0;
                }
            }
            visit(part, index, record);
        });
        if (progress) progress->advance(seen);
        file.close();
    });
}

}  // namespace qv
