#pragma once
// The sale search: up to ten filters over the open year's sales, one line per
// sale found in file order, and a double click that loads the sale into the
// sales card (the target registered under the marker "registro").
#include <QString>

#include "common/records/RecordBuffer.h"
#include "common/ui/card/Picks.h"
#include "common/ui/lists/SearchWindow.h"
#include "common/ui/window/HandBack.h"

namespace qv {

// The sale search hands the chosen sale and its number to the sales card.
using SalePickTargets = HandBackTargets<RecordPick, struct SalePicker>;

// "Data: " date (10), "  Ora: " time (5), "  Cod. art. " article code (22),
// "  Cliente: " customer (30), "  CF: " fiscal code (16), "  Tel. " and the
// whole trimmed preferred contact.
const LineBuilder& SaleListLine();
QString BuildSaleListLine(const RecordBuffer& record);

class TfrmTrovaRegistro : public SearchWindow {
    Q_OBJECT
public:
    // fileName: the year's file in the program folder ("2024.ven").
    explicit TfrmTrovaRegistro(const QString& fileName, QWidget* parent = nullptr);
};

}  // namespace qv
