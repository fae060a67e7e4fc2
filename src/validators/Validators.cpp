/*
 * Openers for the four check dialogs and the routing for the fiscal-code button. runCheck builds
 * the dialog on the stack, fills its edit and runs it modally through dialogs(). The dialog is
 * destroyed when runCheck returns, so no state survives between calls.
 */
#include "validators/Validators.h"

#include <QLineEdit>

#include "common/text/Text.h"
#include "common/ui/window/Dialogs.h"
#include "validators/Carta.h"
#include "validators/CodFisc.h"
#include "validators/Iban.h"
#include "validators/PartitaIVA.h"

namespace qv {

namespace {
template <typename Dialog>
void runCheck(QWidget* parent, const QString& fieldText) {
    Dialog dialog(parent);
    // Setting the text from code skips the typing cap, so an over-long field reaches the dialog
    // whole and meets its length warning.
    dialog.edit()->setText(Trim(fieldText));
    dialogs().exec(dialog);
}
}  // namespace

void OpenCodFiscDialog(QWidget* parent, const QString& fieldText) { runCheck<TfrmCodFisc>(parent, fieldText); }
void OpenPartitaIvaDialog(QWidget* parent, const QString& fieldText) { runCheck<TfrmPartitaIva>(parent, fieldText); }
void OpenCartaDialog(QWidget* parent, const QString& fieldText) { runCheck<TfrmCarta>(parent, fieldText); }
void OpenIbanDialog(QWidget* parent, const QString& fieldText) { runCheck<TfrmIban>(parent, fieldText); }

void CheckFiscalCodeButton(QWidget* parent, const QString& fieldText) {
    // The empty text counts as all digits, so it is ruled out first.
    const QString code = Trim(fieldText);
    // For example, "12345678901" goes to the VAT dialog. "1234567890A" and an empty field go to
    // the fiscal-code dialog.
    if (!code.isEmpty() && IsStrANumber(code)) {
        OpenPartitaIvaDialog(parent, code);
    } else {
        OpenCodFiscDialog(parent, code);
    }
}

}  // namespace qv
