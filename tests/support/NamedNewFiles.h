#pragma once
// While alive, the whole-file writer names its new file from the start, as on
// a share without nameless files.
#include "common/files/WholeFile.h"

namespace qv::test {

class NamedNewFiles {
public:
    NamedNewFiles() { setNamelessNewFiles(false); }
    ~NamedNewFiles() { setNamelessNewFiles(true); }
    NamedNewFiles(const NamedNewFiles&) = delete;
    NamedNewFiles& operator=(const NamedNewFiles&) = delete;
};

}  // namespace qv::test
