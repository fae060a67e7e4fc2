#include "customers/Ricontatta.h"

#include "common/records/CustomerRecord.h"
#include "common/text/TextField.h"
#include "common/ui/card/Picks.h"
#include "common/ui/window/BackgroundFill.h"
#include "common/ui/window/Dialogs.h"
#include "customers/TrovaClienti.h"

namespace qv {

QString BuildRecontactListLine(const RecordBuffer& r) {
    // The search's line with the pending issues in place of the notes.
    static const LineBuilder line = CustomerListLine(customer::Questioni);
    return line(r);
}

namespace {
ListWindowConfig recontactList() {
    ListWindowConfig c;
    c.caption = QStringLiteral(" Riepilogo clienti da ricontattare");
    c.fileName = QString::fromLatin1(kCustomerFileName);
    c.layout = &kCustomerLayout;
    c.accepts = [](const char* record) {
        // Exactly "Sì": "sì", "SI" or an empty flag are not flagged.
        const int flag = customer::Ricontatta;
        return LoadTextField(record + kCustomerLayout.offset(flag), kCustomerLayout.width(flag)) == kFlagYes;
    };
    c.buildLine = CustomerListLine(customer::Questioni);
    // Always into the customer card, with the record's number.
    c.handBack = [](const RecordBuffer& record, qint64 number) {
        CustomerPickTargets::handBack(QStringLiteral("clienti"), CustomerPick{record, number});
    };
    c.printTitle = kRecontactTitle;
    c.listName = QStringLiteral("Clienti da ricontattare");
    return c;
}
}  // namespace

TfrmRicontatta::TfrmRicontatta(QWidget* parent) : ListWindow(recontactList(), parent) {
    setObjectName(QStringLiteral("frmRicontatta"));
}

void OpenRecontactList(QWidget* parent) {
    TfrmRicontatta dialog(parent);
    ExecAfterFill(dialog, [&dialog] { dialog.fill(); });
}

}  // namespace qv
