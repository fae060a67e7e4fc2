#pragma once
// The purchase-confirmation e-mail of the sales card: what must be filled,
// the message's words, and the mailto link handed to the desktop. The card's
// controls are the only input, saved or not.
#include <QString>
#include <QStringList>
#include <vector>

#include "common/reports/ReportCard.h"

namespace qv {

inline const QString kSaleEmailSubject = QStringLiteral("Conferma acquisto");

// A control that must not be empty (trimmed) and the warning when it is.
struct SaleEmailRequirement {
    QString control;
    QString message;
};
// In the order they are tested: day, month, hours, minutes, article code,
// description, amount, customer, e-mail address.
const std::vector<SaleEmailRequirement>& SaleEmailRequirements();

// Every control the e-mail reads (the year label too).
QStringList SaleEmailControlNames();

// "Gentile Sig. " ... "cordiali saluti.": the customer, code, amount and
// description trimmed; the day, month, year, hours and minutes as shown.
QString SaleEmailBody(const CardValues& values);

// "mailto:" address "?subject=" subject "&body=" body, each part
// percent-encoded as UTF-8 (the address keeps its "@"), so that "&", "?",
// "#", blanks and accented letters typed in a field reach the mail client as
// typed and never start another part of the link.
QString SaleMailtoLink(const CardValues& values);

}  // namespace qv
