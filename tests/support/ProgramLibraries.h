#pragma once
// What may stand in the place of one of the program's own libraries, each
// tried in a child process of the test program started afresh: a loader that
// waits for good on a FIFO then fails its test instead of holding the suite.
//
//   test::ForEachLibraryPlant(kChartViewLibrary, [](const test::LibraryPlant& plant, const QString& path) {
//       MonthlyChartWindow window(texts, nullptr);  // in the child, beside the plant
//       EXPECT_EQ(...);
//   });
#include <QString>
#include <functional>

#include "common/platform/ProgramLibrary.h"

namespace qv::test {

struct LibraryPlant {
    const char* what;                     // "a FIFO"
    LibraryState state;                   // what the loader makes of it
    bool (*plant)(const QString& path);  // puts it at path
};

// For each plant (no file, a FIFO, a folder, a few bytes of junk), this
// test again in a child process, where `check` runs with the program's
// libraries looked for in a temporary folder holding the plant as `fileName`
// (at `path`). A child still running after a minute (a safety net against a
// hang, never a measure) is stopped and fails the test, as does one whose
// check fails; its output is shown.
using LibraryCheck = std::function<void(const LibraryPlant& plant, const QString& path)>;
void ForEachLibraryPlant(const char* fileName, const LibraryCheck& check);

// Whether a library whose file name contains `name` is loaded in this process.
bool loaded(const char* name);

}  // namespace qv::test
