// A customer save and a customer append through the card, with the disk sync
// and without it (the sync seam set to do nothing: the writes as they were
// before they were synced), against the floor measured in the same run: a
// bare pwrite + fdatasync of the same 3372 bytes on the same file, in place
// for the save and past the end for the append. A synced save or append
// takes at most 1.5 times its floor.
//   bench_sync <path to Clienti.pro> [runs of each, 200]
// The file is created when missing; what the benchmark appends is cut off
// again at the end.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <unistd.h>
#include <vector>

#include "../BenchArchive.h"

#include "common/files/DiskSync.h"
#include "common/records/CustomerRecord.h"
#include "common/records/RecordFile.h"
#include "common/ui/card/RegisterCard.h"
#include "common/ui/window/Dialogs.h"
#include "customers/Clienti.h"

using namespace qv;

namespace {

// Every box answered at once: a save's success message costs nothing here.
// Counts the saves reported done (information boxes); anything else is a
// failure of the benchmark.
class QuietDialogs final : public Dialogs {
public:
    int done = 0;
    int other = 0;
    void message(QWidget*, MessageKind kind, const QString&) override {
        ++(kind == MessageKind::Information ? done : other);
    }
    bool confirm(QWidget*, const QString&) override { return true; }
    int exec(QDialog&) override { return 0; }
    std::optional<QString> inputText(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> chooseFile(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
};

double msSince(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double mean(const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return v.empty() ? 0 : sum / double(v.size());
}

struct Measure {
    const char* name;
    std::function<void()> step;
    std::vector<double> ms;
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto archive = bench::archiveArgument(argc, argv, "bench_sync");
    if (!archive) return 2;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;
    const QString path = archive->absoluteFilePath();
    QuietDialogs quiet;
    setDialogs(&quiet);

    // At least one record to overwrite: the last one, saved again as it is
    // (its name and fiscal code filled in when empty, so that it passes the
    // card's checks) and put back at the end, with the length.
    qint64 records = 0;
    RecordBuffer original(kCustomerLayout);
    {
        RecordFile file(path, kCustomerLayout);
        if (file.count() == 0) file.append(original);
        records = file.count();
        file.read(records - 1, original);
        file.close();
    }
    const off_t startBytes = static_cast<off_t>(records * kCustomerLayout.size());

    TfrmClienti form;
    form.card().last();
    const QString lastLabel = form.position()->text();
    if (form.form().text(customer::Cliente).isEmpty()) form.form().setText(customer::Cliente, QStringLiteral("Rossi Mario"));
    if (form.form().text(customer::CodFisc).isEmpty()) {
        form.form().setText(customer::CodFisc, QStringLiteral("RSSMRA80A01H501U"));
    }

    const QByteArray native = path.toLocal8Bit();
    const int fd = ::open(native.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        std::perror("open");
        return 1;
    }
    RecordBuffer bytes(kCustomerLayout);
    form.card().storeInto(bytes);
    const off_t lastOffset = static_cast<off_t>((records - 1) * kCustomerLayout.size());
    bool ioOk = true;
    const auto bareWrite = [&](off_t offset) {
        ioOk = ioOk && ::pwrite(fd, bytes.constData(), bytes.size(), offset) == bytes.size() && ::fdatasync(fd) == 0;
    };
    const auto cardSave = [&](const QString& label) {
        form.position()->setText(label);
        form.card().save();
    };
    const SyncFunction none = [](int, SyncTarget) { return true; };

    std::vector<Measure> measures = {
        {"floor: pwrite + fdatasync in place", [&] { bareWrite(lastOffset); }, {}},
        {"floor: pwrite + fdatasync past the end", [&] { bareWrite(::lseek(fd, 0, SEEK_END)); }, {}},
        {"customer save, before (no sync)", [&] { setSyncToDisk(none); cardSave(lastLabel); setSyncToDisk({}); }, {}},
        {"customer save, after (synced)", [&] { cardSave(lastLabel); }, {}},
        {"customer append, before (no sync)", [&] { setSyncToDisk(none); cardSave({}); setSyncToDisk({}); }, {}},
        {"customer append, after (synced)", [&] { cardSave({}); }, {}},
    };
    // One of each in turn, so that a slow spell of the disk falls on all.
    for (int run = 0; run < runs; ++run) {
        for (Measure& m : measures) {
            QElapsedTimer t;
            t.start();
            m.step();
            m.ms.push_back(msSince(t));
        }
    }
    const bool cutOk = ::ftruncate(fd, startBytes) == 0 &&
                       ::pwrite(fd, original.constData(), original.size(), lastOffset) == original.size() &&
                       ::fdatasync(fd) == 0;
    ::close(fd);
    setDialogs(nullptr);
    if (!ioOk || !cutOk || quiet.done != 4 * runs || quiet.other != 0) {
        std::fprintf(stderr, "bench_sync: a write failed (%d of %d saves reported done)\n", quiet.done, 4 * runs);
        return 1;
    }

    std::printf("file: %s, %lld records of %lld bytes; %d runs each\n", qPrintable(path),
                static_cast<long long>(records), static_cast<long long>(kCustomerLayout.size()), runs);
    for (const Measure& m : measures) {
        std::vector<double> v = m.ms;
        std::sort(v.begin(), v.end());
        std::printf("  %-40s median %6.3f ms  mean %6.3f ms  (quartiles %.3f, %.3f)\n", m.name, median(m.ms), mean(m.ms),
                    v[v.size() / 4], v[v.size() * 3 / 4]);
    }
    const double floorInPlace = median(measures[0].ms);
    const double floorEnd = median(measures[1].ms);
    const double save = median(measures[3].ms);
    const double append = median(measures[5].ms);
    const bool saveOk = save <= 1.5 * floorInPlace;
    const bool appendOk = append <= 1.5 * floorEnd;
    std::printf("save / floor in place: %.2f (limit 1.5) %s\n", save / floorInPlace, saveOk ? "PASS" : "FAIL");
    std::printf("append / floor past the end: %.2f (limit 1.5) %s; append / floor in place: %.2f\n",
                append / floorEnd, appendOk ? "PASS" : "FAIL", append / floorInPlace);
    return saveOk && appendOk ? 0 : 1;
}
