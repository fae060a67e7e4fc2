#pragma once
// The guard around a handler's file work. No exception may cross a Qt slot or
// exec(): a handler runs its file work inside one of these, and a failure ends
// the work there (the file is released by its destructor).
#include <exception>
#include <utility>

#include "common/records/ArchiveError.h"
#include "common/ui/window/Dialogs.h"

class QWidget;

namespace qv {

// Runs fn; on any failure shows the archive-access message in a box of the
// given kind (cards: Error, the product card: Warning, searches: Plain).
// True when fn finished.
template <typename Fn>
bool guardArchive(QWidget* parent, MessageKind kind, Fn&& fn) {
    try {
        std::forward<Fn>(fn)();
        return true;
    } catch (const std::exception&) {  // ArchiveError, and anything else the work threw
    }
    try {
        dialogs().message(parent, kind, kArchiveAccessMessage);
    } catch (const std::exception&) {
    }
    return false;
}

// Runs fn; a failure ends it without a message (lists, listings, charts and
// the reload of a chosen line stop and show nothing).
template <typename Fn>
bool guardSilently(Fn&& fn) {
    try {
        std::forward<Fn>(fn)();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace qv
