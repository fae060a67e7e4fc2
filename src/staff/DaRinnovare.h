#pragma once
// The list of contracts in their notice period or already expired: every
// staff card whose next expiry minus its days of notice is today or earlier,
// one fixed-width line each, with find-next, print, and a double click that
// loads the card into the staff card.
#include <QDate>
#include <QString>
#include <optional>

#include "common/records/RecordBuffer.h"
#include "common/ui/lists/ListWindow.h"

namespace qv {

// Whether a contract with this expiry date and these days of notice is listed
// on `today`: the expiry minus the notice, in whole days, is on or before
// today (an expired contract stays listed whatever its notice). Nothing when
// the expiry is not a date or the notice is not a whole number: such a record
// is left out and the list goes on.
std::optional<bool> IsContractDue(const QString& scadenza, const QString& preavviso, const QDate& today);

// Surname and name (30), "  Tel. " contact (12), "  Scad. " expiry (10),
// "  Tot. € " total pay (12), "  Rata: € " instalment (12), "  Tipo: " and
// the whole contract type.
QString BuildRenewalLine(const RecordBuffer& record);

inline const QString kRenewalsTitle = QStringLiteral("Riepilogo contratti in scadenza o scaduti");

class TfrmDaRinnovare : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmDaRinnovare(QWidget* parent = nullptr);
};

// The card's renewals command: a fresh list, filled, shown modally, freed.
void OpenRenewalsList(QWidget* parent);

}  // namespace qv
