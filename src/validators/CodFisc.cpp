/*
 * Fiscal-code check dialog. The check button upper-cases the edit's text and keeps the dialog open
 * with a length warning unless the text has 16 characters. Otherwise CheckCF decides the verdict,
 * shown as an information or a warning box before the dialog closes. The Code rule and the
 * 16-character cap only limit typing, so text set by an opener can still arrive longer.
 */
#include "validators/CodFisc.h"

#include <QLineEdit>

#include "common/text/Text.h"
#include "validators/CodFiscCheck.h"

namespace qv {

namespace {
const QString kLength = QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
const QString kValid = QStringLiteral("Il codice fiscale digitato è VALIDO.");
const QString kWrong = QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO.");
}  // namespace

TfrmCodFisc::TfrmCodFisc(QWidget* parent)
    : CheckDialog(parent, {.objectName = QStringLiteral("frmCodFisc"),
                           .caption = QStringLiteral(" Controllo codice fiscale"),
                           .clientSize = QSize(478, 254),
                           .heading = QStringLiteral("Codice fiscale"),
                           .instruction = QStringLiteral("Immettere il codice fiscale e premere il pulsante di controllo."),
                           .editName = QStringLiteral("txtCodFisc"),
                           .rule = FieldRule::Code,
                           .maxLength = 16}) {}

void TfrmCodFisc::btnControllaClick() {
    // Upper-cased but not trimmed: the key rule has normally trimmed it already.
    const QString code = UpperAscii(edit()->text());
    // The length test must come first: CheckCF also returns false on any other length, and that
    // would read as a wrong code instead of a short or long one.
    if (code.size() != 16) return warnAndKeepOpen(kLength);
    if (CheckCF(code)) return closeWithVerdict(MessageKind::Information, kValid);
    closeWithVerdict(MessageKind::Warning, kWrong);
}

}  // namespace qv
