#pragma once
// The opener: the one routine through which the program hands web addresses,
// mail links, documents and folders to the desktop's default applications.
#include <QString>

namespace qv {

class TMisc {
public:
    // OpenWithDesktop (common/platform/Opener.h): one surrounding pair of double
    // quotes removed, web and mail text cut to Windows-1252, the rest handed
    // to the desktop as exactly one argument. Nothing is reported.
    static void Open(const QString& text);
};

}  // namespace qv
