#include "common/platform/Attachments.h"

#include "common/text/Text.h"
#include "common/text/Win1252.h"

namespace qv {

bool CanStoreAttachmentPath(const QString& path) {
    // Stored fields are trimmed too: a name ending in a blank would lose it.
    return path.size() <= kAttachmentFieldWidth && IsWin1252(path) && Trim(path) == path;
}

}  // namespace qv
