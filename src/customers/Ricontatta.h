#pragma once
// The list of customers to recontact: every customer whose flag is exactly
// "Sì", one fixed-width line each (pending issues in the last column), with
// find-next, print, and a double click that loads the customer into the card.
#include "common/records/RecordBuffer.h"
#include "common/ui/lists/ListWindow.h"

namespace qv {

// Name (26), "  Tel. " contact (15), "  " occupation (25), "  Prod. "
// products (30), "  " and the whole trimmed pending issues.
QString BuildRecontactListLine(const RecordBuffer& record);

inline const QString kRecontactTitle = QStringLiteral("Riepilogo clienti da ricontattare");

class TfrmRicontatta : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmRicontatta(QWidget* parent = nullptr);
};

// The card's recontact command: a fresh list, filled, shown modally, freed.
void OpenRecontactList(QWidget* parent);

}  // namespace qv
