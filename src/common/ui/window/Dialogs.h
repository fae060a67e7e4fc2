#pragma once
// The dialogs seam: every message box, confirmation, modal run, text prompt and
// file choice goes through here, so that tests can answer them by script.
#include <QString>
#include <optional>

class QDialog;
class QWidget;

namespace qv {

enum class MessageKind {
    Information,  // OK and Cancel; the answer is ignored
    Warning,      // OK and Cancel; the answer is ignored
    Error,        // OK and Cancel; the answer is ignored
    Plain,        // OK only
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Texts are kept byte for byte (LF CR pairs included); only the display
    // normalises the line breaks.
    virtual void message(QWidget* parent, MessageKind kind, const QString& text) = 0;
    // Yes/No question; true for Yes.
    virtual bool confirm(QWidget* parent, const QString& text) = 0;
    // Runs a fresh window modally and returns its result code.
    virtual int exec(QDialog& dialog) = 0;
    // A one-line text prompt; nothing when cancelled.
    virtual std::optional<QString> inputText(QWidget* parent, const QString& title, const QString& label,
                                             const QString& initial) = 0;
    // A file-open choice with a title and one filter; nothing when cancelled.
    virtual std::optional<QString> chooseFile(QWidget* parent, const QString& title, const QString& folder,
                                              const QString& filter) = 0;
};

Dialogs& dialogs();
// nullptr goes back to the real boxes.
void setDialogs(Dialogs* dialogs);

// Shorthands.
inline void showInformation(QWidget* parent, const QString& text) {
    dialogs().message(parent, MessageKind::Information, text);
}
inline void showWarning(QWidget* parent, const QString& text) {
    dialogs().message(parent, MessageKind::Warning, text);
}
inline void showError(QWidget* parent, const QString& text) { dialogs().message(parent, MessageKind::Error, text); }
inline void showPlain(QWidget* parent, const QString& text) { dialogs().message(parent, MessageKind::Plain, text); }

// How a message's stored line breaks (CR LF, LF CR, lone CR) are shown.
QString DisplayText(const QString& text);

}  // namespace qv
