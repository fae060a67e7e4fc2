#include "validators/Carta.h"

#include <QLineEdit>

#include "common/text/Text.h"
#include "validators/CartaCheck.h"

namespace qv {

namespace {
const QString kEmpty =
    QStringLiteral("Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo.");
const QString kWrong = QStringLiteral(
    "Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
    "Non è quindi possibile fornire informazioni relative al tipo di carta di credito.");

QString validText(const QString& number, const QString& brand) {
    return QStringLiteral("Il numero di carta di credito ") + number +
           QStringLiteral(" risulta valido.\r\n\r\nLa carta di credito è del tipo ") + brand + QLatin1Char('.');
}
}  // namespace

TfrmCarta::TfrmCarta(QWidget* parent)
    : CheckDialog(parent, {.objectName = QStringLiteral("frmCarta"),
                           .caption = QStringLiteral(" Controllo carta di credito"),
                           .clientSize = QSize(519, 254),
                           .heading = QStringLiteral("Carta di credito"),
                           .instruction = QStringLiteral(
                               "Immettere il numero di carta di credito e premere il pulsante di controllo."),
                           .editName = QStringLiteral("txtNumero"),
                           .rule = FieldRule::Digits,
                           .maxLength = 30,
                           .alsoCodeField = true}) {}

void TfrmCarta::btnControllaClick() {
    const QString number = Trim(edit()->text());
    if (number.isEmpty()) return warnAndKeepOpen(kEmpty);
    // The check reads the text as it stands; the message and the brand prefix
    // use the trimmed text. A Luhn-valid number with no brand is reported as
    // wrong rather than closing without a word.
    const QString brand = CardBrand(Vc(edit()->text()), number);
    if (brand.isEmpty()) return closeWithVerdict(MessageKind::Warning, kWrong);
    closeWithVerdict(MessageKind::Information, validText(number, brand));
}

}  // namespace qv
