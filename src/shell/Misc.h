#pragma once
// The opener: the one routine through which the program hands web addresses,
// mail links, documents and folders to the desktop's default applications.
#include <QString>

namespace qv {

class TMisc {
public:
    // Callers wrap paths and mail links in double quotes; one surrounding pair
    // is removed and the rest reaches the desktop as exactly one argument.
    // Web addresses and mail links are cut to Windows-1252 ("?" for any other
    // character); file paths go as they are. Nothing is reported.
    static void Open(const QString& text);
};

}  // namespace qv
