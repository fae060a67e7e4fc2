#pragma once
// Reading a large record file with several threads at once.
#include <QString>

#include <functional>

#include "common/platform/FillProgress.h"

namespace qv {

class RecordLayout;

// A large file read by several threads at once, each over its own share of
// consecutive records, so that a fill costs about what reading the file
// costs: each part builds its own rows, and the caller joins them in part
// order, which is file order. Each part opens the file itself.
//
//     PartedScan scan(path, layout);             // opens (creating) and counts
//     std::vector<Rows> rows(scan.parts());
//     scan.run(progress, [&](int part, qint64 index, const char* record) { rows[part] ... });
//
// visit is called from several threads at once, but for one part always from
// the same thread, in file order.
class PartedScan {
public:
    PartedScan(const QString& path, const RecordLayout& layout);
    int parts() const { return parts_; }
    qint64 records() const { return records_; }
    // Returns once every part has ended; then throws the first failure (a
    // FillCancelled when the window asked to stop), in part order. What the
    // parts built before a failure stays theirs.
    void run(FillProgress* progress, const std::function<void(int part, qint64 index, const char* record)>& visit);

private:
    QString path_;
    const RecordLayout* layout_;
    qint64 records_ = 0;
    int parts_ = 1;
};

}  // namespace qv
