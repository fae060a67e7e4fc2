#pragma once
// Where the customer card reaches windows of the application shell: the main
// menu, the help viewer and the desktop opener. Start-up connects them; tests replace them. A link left empty does
// nothing.
#include <QString>
#include <functional>

#include "common/HelpTopic.h"

class QWidget;

namespace qv {

struct ClientiLinks {
    // Closing the card shows the main menu again.
    std::function<void()> showMainMenu;
    // The help viewer with a topic.
    std::function<void(QWidget* parent, const HelpTopic& topic)> showHelp;
    // Hands a text to the desktop's open command (mail links).
    std::function<void(const QString& text)> openOnDesktop;
};

ClientiLinks& clientiLinks();

}  // namespace qv
