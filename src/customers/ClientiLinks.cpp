/*
 * Builds the single shared link set on first use; only the desktop opener starts connected.
 */
#include "customers/ClientiLinks.h"

#include "common/Desktop.h"

namespace qv {

ClientiLinks& clientiLinks() {
    static ClientiLinks links{
        .showMainMenu = {},
        .showHelp = {},
        .openOnDesktop = [](const QString& text) { desktop().open(text); },
    };
    return links;
}

}  // namespace qv
