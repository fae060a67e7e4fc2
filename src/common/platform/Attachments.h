#pragma once
// Attachments of a card: up to three files, each a path with a description,
// kept in the card's hidden labels and stored with the card's record. The
// attachment dialog hands them back to the card named by its marker through
// HandBackTargets<AttachmentSlots> (common/ui/window/HandBack.h).
#include <QString>
#include <array>

namespace qv {

constexpr int kAttachmentSlots = 3;
constexpr int kAttachmentFieldWidth = 250;  // File01..03 and Desc01..03

struct AttachmentSlots {
    std::array<QString, kAttachmentSlots> files;
    std::array<QString, kAttachmentSlots> descriptions;
    bool operator==(const AttachmentSlots&) const = default;
};

// True when the record can keep the path exactly as it is: at most 250
// characters, all of them in Windows-1252, nothing that trimming would drop. A path cut or changed on storing
// would point at another file, or at none.
bool CanStoreAttachmentPath(const QString& path);

}  // namespace qv
