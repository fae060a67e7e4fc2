#pragma once
// The program's own libraries (the chart's, the sound player's): kept beside
// the executable and loaded at first use, so that the program starts without
// the Qt modules under them.
#include <QString>
#include <QtGlobal>

namespace qv {

enum class LibraryState {
    Loaded,
    Missing,   // no such file
    Unusable,  // there, but not a regular file, or it does not load
};

struct ProgramLibrary {
    LibraryState state = LibraryState::Missing;
    QFunctionPointer entry = nullptr;  // only when Loaded
};

// Loads the library `fileName` from the executable's folder and finds its
// C function `entryName`. Only a regular file (or a link to one) is loaded:
// the loader would wait for good on a FIFO in its place. Never unloaded: what
// the entry makes lives in it. A failure is written to the log with its
// reason, the system loader's own for a file that does not load.
ProgramLibrary LoadProgramLibrary(const char* fileName, const char* entryName);
// The same for a library's whole path, taken beforehand with ProgramLibraryPath
// where the loading runs on another thread.
ProgramLibrary LoadLibraryFile(const QString& path, const char* entryName);
QString ProgramLibraryPath(const char* fileName);

// Tests look for the libraries in a folder of their own; an empty text goes
// back to the executable's folder.
void setProgramLibraryFolder(const QString& folder);

}  // namespace qv
