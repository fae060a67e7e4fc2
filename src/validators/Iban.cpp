/*
 * IBAN check dialog. The check button trims the edit's text and keeps the dialog open with a
 * warning unless 27 characters remain. Otherwise CheckIBAN, which drops the blanks and tests the
 * mod 97 remainder, decides the verdict, and the dialog then closes.
 */
#include "validators/Iban.h"

#include <QLineEdit>

#include "common/text/Text.h"
#include "validators/IbanCheck.h"

namespace qv {

namespace {
const QString kLength = QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");
const QString kValid = QStringLiteral("L'IBAN digitato è VALIDO.");
const QString kWrong = QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!");
}  // namespace

TfrmIban::TfrmIban(QWidget* parent)
    : CheckDialog(parent, {.objectName = QStringLiteral("frmIban"),
                           .caption = QStringLiteral(" Controllo IBAN"),
                           .clientSize = QSize(608, 270),
                           .heading = QStringLiteral("IBAN"),
                           .instruction = QStringLiteral("Immettere l'IBAN e premere il pulsante di controllo."),
                           .editName = QStringLiteral("txtIban"),
                           .rule = FieldRule::Code,
                           .maxLength = 27}) {}

void TfrmIban::btnControllaClick() {
    // The 27 characters of an Italian IBAN, counting any blanks inside; the
    // check itself removes them.
    const QString iban = Trim(edit()->text());
    // Blanks inside still count here. For example, 25 significant characters plus two inner blanks
    // pass this test and reach CheckIBAN, which then judges the 25.
    if (iban.size() != 27) return warnAndKeepOpen(kLength);
    if (CheckIBAN(iban)) return closeWithVerdict(MessageKind::Information, kValid);
    closeWithVerdict(MessageKind::Warning, kWrong);
}

}  // namespace qv
