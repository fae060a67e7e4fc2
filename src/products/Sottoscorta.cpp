/*
 * Builds the low-stock list as a ListWindow configuration over the product file. IsLowOnStock
 * decides from the raw record which products are listed, BuildProductListLine writes each line,
 * and a chosen record is handed to the product card's pick target. OpenLowStockList builds the
 * window on the stack, fills it and runs it modally.
 */
#include "products/Sottoscorta.h"

#include "common/records/ProductRecord.h"
#include "common/text/Numbers.h"
#include "common/text/TextField.h"
#include "common/ui/card/Picks.h"
#include "common/ui/window/Dialogs.h"
#include "common/ui/window/Markers.h"
#include "products/TrovaMagazzino.h"

namespace qv {

bool IsLowOnStock(const char* record) {
    // Each text is read straight from the raw record at the layout's offset and width, so the
    // record buffer must cover the whole product layout.
    const auto number = [record](int field) {
        return ParseNumber(LoadTextField(record + kProductLayout.offset(field), kProductLayout.width(field)));
    };
    const std::optional<double> stock = number(product::Giacenza);
    const std::optional<double> threshold = number(product::Sottoscorta);
    // Equality counts as low: stock 5 with threshold 5 is listed, and stock 6 is not.
    return stock && threshold && *stock <= *threshold;
}

namespace {
ListWindowConfig lowStockList() {
    ListWindowConfig c;
    c.caption = QStringLiteral(" Materiali in esaurimento");
    c.fileName = QString::fromLatin1(kProductFileName);
    c.layout = &kProductLayout;
    c.accepts = IsLowOnStock;
    c.buildLine = BuildProductListLine;
    // Always into the product card, with the record's number.
    c.handBack = [](const RecordBuffer& record, qint64 number) {
        ProductPickTargets::handBack(Marker::Magazzino, RecordPick{record, number});
    };
    c.printTitle = QStringLiteral("Materiali in esaurimento");
    c.listName = QStringLiteral("Materiali in esaurimento");
    c.failureBox = MessageKind::Plain;
    return c;
}
}  // namespace

TfrmSottoscorta::TfrmSottoscorta(QWidget* parent) : ListWindow(lowStockList(), parent) {
    setObjectName(QStringLiteral("frmSottoscorta"));
}

void OpenLowStockList(QWidget* parent) {
    TfrmSottoscorta dialog(parent);
    // The list is filled before it is shown, and the dialog is destroyed when this function
    // returns.
    dialog.fill();
    dialogs().exec(dialog);
}

}  // namespace qv
