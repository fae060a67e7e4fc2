// Memory the customer search window keeps for its result list, on a generated
// "Clienti.pro": bench_listmem <path to Clienti.pro>
//   heap held after a search listing every record  vs  the text of its lines: at most 2x
// The heap is counted by the allocator (mallinfo2), so freed scan buffers and
// the allocator's slack do not count; the window's own widgets are measured
// apart, before the search, and left out.
#include <QApplication>
#include <QFileInfo>

#include <cstdio>
#include <malloc.h>

#include "../BenchArchive.h"
#include "../Measure.h"

#include "customers/TrovaClienti.h"

using namespace qv;
using namespace qv::bench;

namespace {
double heapMb() {
    malloc_trim(0);
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / (1 << 20);  // small blocks and mmapped ones
}
}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto archive = archiveArgument(argc, argv, "bench_listmem");
    if (!archive) return 2;
    TfrmTrovaClienti window;
    window.show();
    QApplication::processEvents();
    const double before = heapMb();
    window.cmdCerca();
    QApplication::processEvents();
    const double after = heapMb();
    const auto& entries = window.entries();
    double chars = 0;
    for (size_t i = 0; i < entries.size(); ++i) chars += double(entries[i].line.size());
    const double textMb = chars / (1 << 20);
    std::printf("result list of %zu lines: %.1f MB held; text %.1f MB as Windows-1252 bytes (%.1f MB as UTF-16)\n",
                size_t(entries.size()), after - before, textMb, 2 * textMb);
#ifdef QV_LISTMEM_MODEL
    std::printf("  the list model's own count: %.1f MB\n", double(entries.memoryBytes()) / (1 << 20));
#endif
    std::printf("  %.2fx the text (limit 2x) %s\n", (after - before) / textMb, verdict(after - before <= 2 * textMb));
    return 0;
}
