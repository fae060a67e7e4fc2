/*
 * Builds the purchase-confirmation e-mail from the sales card's control values. It provides the
 * required controls with their warnings, the names of every control the message reads, the Italian
 * message body and the mailto link. Control names and requirements come from one list, so a new
 * requirement also adds its control to the names read.
 */
#include "sales/SaleEmail.h"

#include <QUrl>

#include "common/platform/Opener.h"
#include "common/text/Text.h"

namespace qv {

namespace {
// QUrl::toPercentEncoding works on the UTF-8 bytes, and its output is all ASCII, so reading it
// back as Latin-1 loses nothing.
QString encoded(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

// Every warning shares the same opening and ends with a full stop after the item.
QString required(const char* item) {
    return QStringLiteral("Attenzione: per inviare l'e-mail è necessario indicare ") + QString::fromUtf8(item) +
           QLatin1Char('.');
}
}  // namespace

const std::vector<SaleEmailRequirement>& SaleEmailRequirements() {
    // Built on the first call and shared afterwards; the order of the entries is the order in
    // which the warnings are tested.
    static const std::vector<SaleEmailRequirement> list = {
        {QStringLiteral("txtGiornoRit"), required("il giorno della data di vendita")},
        {QStringLiteral("txtMeseRit"), required("il mese della data di vendita")},
        {QStringLiteral("txtOreRit"), required("l'ora della vendita")},
        {QStringLiteral("txtMinutiRit"), required("i minuti primi dell'ora della vendita")},
        {QStringLiteral("txtCodice"), required("il codice dell'articolo venduto")},
        {QStringLiteral("txtDescrizione"), required("la descrizione dell'articolo venduto")},
        {QStringLiteral("txtImporto"), required("il prezzo dell'articolo venduto")},
        {QStringLiteral("txtCliente"), required("cognome e nome del cliente")},
        {QStringLiteral("txtEmail"), required("l'indirizzo e-mail del cliente")},
    };
    return list;
}

QStringList SaleEmailControlNames() {
    QStringList names;
    for (const SaleEmailRequirement& r : SaleEmailRequirements()) names << r.control;
    // The year label is never required, but the body reads it for the date, so it must be among
    // the names collected.
    names << QStringLiteral("lblAnnoRit");
    return names;
}

QString SaleEmailBody(const CardValues& v) {
    // shown keeps a value exactly as entered, while trimmed strips the blanks around it.
    auto shown = [&v](const char* name) { return v.value(QString::fromLatin1(name)); };
    auto trimmed = [&v](const char* name) { return Trim(v.value(QString::fromLatin1(name))); };
    return QStringLiteral("Gentile Sig. ") + trimmed("txtCliente") +
           QStringLiteral(", con la presente le confermiamo la corretta registrazione del suo acquisto effettuato in "
                          "data ") +
           shown("txtGiornoRit") + QLatin1Char(' ') + shown("txtMeseRit") + QLatin1Char(' ') + shown("lblAnnoRit") +
           QStringLiteral(" alle ore ") + shown("txtOreRit") + QLatin1Char(':') + shown("txtMinutiRit") +
           QStringLiteral(" relativo all'articolo con codice n. ") + trimmed("txtCodice") +
           QStringLiteral(" al prezzo convenuto di euro ") + trimmed("txtImporto") +
           QStringLiteral(" con le seguenti caratteristiche: ") + trimmed("txtDescrizione") +
           QStringLiteral(". Ringraziandola per la preferenza accordataci, le porgiamo cordiali saluti.");
}

QString SaleMailtoLink(const CardValues& values) {
    // Only the subject and the body are encoded here; the address goes through MailtoLink.
    return MailtoLink(values.value(QStringLiteral("txtEmail"))) + QStringLiteral("?subject=") +
           encoded(kSaleEmailSubject) + QStringLiteral("&body=") +
           encoded(SaleEmailBody(values));
}

}  // namespace qv
