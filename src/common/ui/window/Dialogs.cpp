/*
 * Implements the dialogs seam with Qt's stock boxes. SeamSlot holds either a replacement set by
 * setDialogs() or a RealDialogs, and dialogs() returns whichever is current. The message and
 * confirm boxes take the shared title and pass their text through DisplayText, which turns each
 * stored line break into one LF. inputText() and chooseFile() map a cancelled prompt to an empty
 * optional.
 */
#include "common/ui/window/Dialogs.h"

#include "common/platform/SeamSlot.h"

#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace qv {

namespace {

// Title of every message and confirm box; the input and file prompts take the caller's title.
const QString kBoxTitle = QStringLiteral("Quorvane 3.0");

class RealDialogs final : public Dialogs {
public:
    void message(QWidget* parent, MessageKind kind, const QString& text) override {
        QMessageBox box(parent);
        box.setWindowTitle(kBoxTitle);
        box.setText(DisplayText(text));
        switch (kind) {
        case MessageKind::Information:
            box.setIcon(QMessageBox::Information);
            // Cancel is offered, but message() returns nothing, so which button closed the box is
            // lost.
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case MessageKind::Warning:
            box.setIcon(QMessageBox::Warning);
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case MessageKind::Error:
            box.setIcon(QMessageBox::Critical);
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case MessageKind::Plain:
            box.setIcon(QMessageBox::NoIcon);
            box.setStandardButtons(QMessageBox::Ok);
            break;
        }
        // OK is the default, so Return closes the box.
        box.setDefaultButton(QMessageBox::Ok);
        box.exec();
    }

    bool confirm(QWidget* parent, const QString& text) override {
        QMessageBox box(parent);
        box.setWindowTitle(kBoxTitle);
        box.setIcon(QMessageBox::Question);
        box.setText(DisplayText(text));
        // The roles place the buttons in the platform's order; the captions are fixed here.
        QPushButton* yes = box.addButton(QStringLiteral("Sì"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.exec();
        // Only No stops.
        return box.clickedButton() != no;
    }

    // The real run is a plain QDialog::exec(); tests answer it by script through the slot.
    int exec(QDialog& dialog) override { return dialog.exec(); }

    std::optional<QString> inputText(QWidget* parent, const QString& title, const QString& label,
                                     const QString& initial) override {
        bool ok = false;
        // ok is false only when the prompt is cancelled, so an accepted empty text still returns
        // an empty string, not nothing.
        const QString text = QInputDialog::getText(parent, title, label, QLineEdit::Normal, initial, &ok);
        if (!ok) return std::nullopt;
        return text;
    }

    std::optional<QString> chooseFile(QWidget* parent, const QString& title, const QString& folder,
                                      const QString& filter) override {
        const QString path = QFileDialog::getOpenFileName(parent, title, folder, filter);
        // getOpenFileName returns an empty path when cancelled, and that becomes nothing.
        if (path.isEmpty()) return std::nullopt;
        return path;
    }
};

using Slot = SeamSlot<Dialogs, RealDialogs>;

}  // namespace

Dialogs& dialogs() { return Slot::get(); }

void setDialogs(Dialogs* d) { Slot::set(d); }

QString DisplayText(const QString& text) {
    QString out;
    // The output is never longer than the input, since a pair collapses to one LF.
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // A CR LF or LF CR pair is one break; a lone CR or LF is one break.
            const QChar other = c == QLatin1Char('\r') ? QLatin1Char('\n') : QLatin1Char('\r');
            // "a\r\nb" gives a, LF, b; "\r\r" gives two breaks, because the second CR is not the
            // other kind; "\n\r\n" gives two: LF CR, then LF.
            if (i + 1 < text.size() && text[i + 1] == other) ++i;
            out += QLatin1Char('\n');
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace qv
