#include "common/WholeFile.h"

#include "common/DiskSync.h"

namespace qv {

bool CommitWholeFile(QSaveFile& file) {
    if (!syncToDisk(file.handle(), SyncTarget::FileData)) {
        file.cancelWriting();
        return false;
    }
    return file.commit() && syncFolderOf(file.fileName());
}

}  // namespace qv
