#pragma once
// Hand-back targets. A dialog shared by several openers (the pickers, the
// attachment dialog) never includes its callers: each receiving module
// registers, at start-up, a function under the marker value its opener puts in
// the dialog's hidden lblMemory label. The dialog looks up its trimmed marker
// (case-sensitive) and hands the chosen data over; an unknown marker does
// nothing.
#include <QString>
#include <functional>
#include <map>

#include "common/text/Text.h"

namespace qv {

// Tag tells apart registries of the same payload: the customer and the staff
// pickers both hand back a record, and both know a marker "scadenzario".
template <typename Payload, typename Tag = Payload>
class HandBackTargets {
public:
    using Target = std::function<void(const Payload&)>;

    static void registerTarget(const QString& marker, Target target) { targets()[marker] = std::move(target); }
    static void unregisterTarget(const QString& marker) { targets().erase(marker); }
    static bool has(const QString& marker) { return targets().count(Trim(marker)) != 0; }

    // True when a target took the payload.
    static bool handBack(const QString& marker, const Payload& payload) {
        const auto it = targets().find(Trim(marker));
        if (it == targets().end()) return false;
        it->second(payload);
        return true;
    }

private:
    static std::map<QString, Target>& targets() {
        static std::map<QString, Target> map;
        return map;
    }
};

}  // namespace qv
