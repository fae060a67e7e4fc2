/*
 * VAT-number check dialog. The edit takes digits only, capped at 11 while typing. The check button
 * warns about any other length and keeps the dialog open. Otherwise CheckPIVA decides, and a valid
 * number's message is completed with the name of its issuing office.
 */
#include "validators/PartitaIVA.h"

#include <QLineEdit>

#include "common/text/Text.h"
#include "validators/PartitaIVACheck.h"

namespace qv {

namespace {
const QString kLength = QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
// The CRLF pairs split the box's text into paragraphs, and the trailing blank lets the office name
// follow directly.
const QString kValid = QStringLiteral(
    "Il numero di partita IVA digitato risulta VALIDO.\r\n\r\nE' stato rilasciato dall'Ufficio IVA del Comune di ");
const QString kWrong = QStringLiteral(
    "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
    "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.");
}  // namespace

TfrmPartitaIva::TfrmPartitaIva(QWidget* parent)
    : CheckDialog(parent,
                  {.objectName = QStringLiteral("frmPartitaIva"),
                   .caption = QStringLiteral(" Controllo partita IVA"),
                   .clientSize = QSize(480, 254),
                   .heading = QStringLiteral("Partita IVA"),
                   .instruction = QStringLiteral("Immettere il numero di partita IVA e premere il pulsante di controllo."),
                   .editName = QStringLiteral("txtPartitaIva"),
                   .rule = FieldRule::Digits,
                   .maxLength = 11}) {}

void TfrmPartitaIva::btnControllaClick() {
    // Eleven characters that are not all digits are a wrong number, not a
    // wrong length.
    const QString number = UpperAscii(edit()->text());
    if (number.size() != 11) return warnAndKeepOpen(kLength);
    if (CheckPIVA(number)) {
        // The office name and a full stop are appended to the valid text. When no office has the
        // code, VatOfficeName is empty, and only the full stop follows the trailing blank.
        return closeWithVerdict(MessageKind::Information, kValid + VatOfficeName(number) + QLatin1Char('.'));
    }
    closeWithVerdict(MessageKind::Warning, kWrong);
}

}  // namespace qv
