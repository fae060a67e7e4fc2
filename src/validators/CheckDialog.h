#pragma once
// The shape shared by the four identifier check dialogs: banner, instruction,
// one monospaced edit, "Controlla" and "Chiudi". Each dialog supplies its
// texts, its edit's input rule and its check.
#include <QDialog>
#include <QSize>
#include <QString>

#include "common/ui/input/FieldRules.h"
#include "common/ui/window/Dialogs.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

struct CheckDialogSetup {
    QString objectName;   // the dialog's own name
    QString caption;      // window title, leading blank included
    QSize clientSize;
    QString heading;      // drawn on the banner
    QString instruction;  // lblTitolo
    QString editName;     // txtCodFisc, txtPartitaIva, ...
    FieldRule rule = FieldRule::Code;
    int maxLength = 0;    // typing cap; text set by the caller is never cut
    // A digits-only edit that is also a code field: the Code rule goes on top
    // of the key rule, so the text is trimmed and upper-cased on key release.
    bool alsoCodeField = false;
};

class CheckDialog : public QDialog {
    Q_OBJECT
public:
    QLineEdit* edit() const { return edit_; }

protected:
    CheckDialog(QWidget* parent, const CheckDialogSetup& setup);

    // The check button's work, one per dialog.
    virtual void btnControllaClick() = 0;

    // The text cannot be checked: a warning, the focus back in the edit, and
    // the dialog stays open for a correction.
    void warnAndKeepOpen(const QString& text);
    // A verdict: its message box, then the dialog closes.
    void closeWithVerdict(MessageKind kind, const QString& text);

    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* edit_ = nullptr;
    QPushButton* btnControlla_ = nullptr;
    QPushButton* btnChiudi_ = nullptr;
};

}  // namespace qv
