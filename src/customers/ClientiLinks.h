#pragma once
// Where the customer card reaches windows that live in other parts of the
// program: the main menu, the help viewer, the desktop opener and the check
// dialogs. Start-up connects them; tests replace them. A link left empty does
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
    // The four check dialogs, each given the trimmed text of its field.
    std::function<void(QWidget* parent, const QString& code)> checkFiscalCode;
    std::function<void(QWidget* parent, const QString& number)> checkVatNumber;
    std::function<void(QWidget* parent, const QString& number)> checkCardNumber;
    std::function<void(QWidget* parent, const QString& iban)> checkIban;
};

ClientiLinks& clientiLinks();

}  // namespace qv
