/*
 * Selects and formats the contracts due for renewal, on top of the shared ListWindow. renewalsList
 * supplies the staff file, a filter built once per fill from IsContractDue, the line format from
 * BuildRenewalLine and a hand-back to the staff card. OpenRenewalsList makes the dialog on the
 * stack and lets ExecAfterFill fill it and run it.
 */
#include "staff/DaRinnovare.h"

#include "common/platform/Clock.h"
#include "common/records/StaffName.h"
#include "common/records/StaffRecord.h"
#include "common/search/Search.h"
#include "common/text/Dates.h"
#include "common/text/Text.h"
#include "common/text/TextField.h"
#include "common/ui/card/Picks.h"
#include "common/ui/window/BackgroundFill.h"
#include "common/ui/window/Dialogs.h"
#include "common/ui/window/Markers.h"

namespace qv {

std::optional<bool> IsContractDue(const QString& scadenza, const QString& preavviso, const QDate& today) {
    const QDate expiry = ParseDate(scadenza);
    const QString notice = Trim(preavviso);
    if (!expiry.isValid() || notice.isEmpty() || !IsStrANumber(notice)) return std::nullopt;
    // A stored notice has at most three digits; a longer text read from a
    // foreign file still counts in days without overflowing.
    const qint64 days = notice.size() > 9 ? 999999999 : notice.toLongLong();
    return expiry.addDays(-days) <= today;
}

QString BuildRenewalLine(const RecordBuffer& r) {
    using namespace staff;
    // Padding every part but the last keeps the columns aligned from line to line.
    return PadCut(StaffFullName(r), 30) + QStringLiteral("  Tel. ") + PadCut(r.text(Recapito), 12) +
           QStringLiteral("  Scad. ") + PadCut(r.text(Scadenza), 10) + QStringLiteral("  Tot. € ") +
           PadCut(r.text(Totale), 12) + QStringLiteral("  Rata: € ") + PadCut(r.text(Rata), 12) +
           QStringLiteral("  Tipo: ") + r.text(Acquisto);
}

namespace {

// Reads a field straight from the raw record at its layout offset and width, without building a
// RecordBuffer.
QString fieldText(const char* record, int field) {
    return LoadTextField(record + kStaffLayout.offset(field), kStaffLayout.width(field));
}

ListWindowConfig renewalsList() {
    ListWindowConfig c;
    c.caption = QStringLiteral(" Riepilogo contratti in scadenza o scaduti");
    c.fileName = QString::fromLatin1(kStaffFileName);
    c.layout = &kStaffLayout;
    c.acceptsAtFill = [] {
        const QDate today = clock().now().date();  // once per fill
        return [today](const char* record) {
            return IsContractDue(fieldText(record, staff::Scadenza), fieldText(record, staff::Preavviso), today)
                .value_or(false);
        };
    };
    c.failureBox = MessageKind::Plain;
    c.buildLine = BuildRenewalLine;
    // Always into the staff card, with the record's number.
    c.handBack = [](const RecordBuffer& record, qint64 number) {
        StaffPickTargets::handBack(Marker::Istruttori, RecordPick{record, number});
    };
    c.printTitle = kRenewalsTitle;
    c.listName = QStringLiteral("Contratti in scadenza o scaduti");
    return c;
}

}  // namespace

TfrmDaRinnovare::TfrmDaRinnovare(QWidget* parent) : ListWindow(renewalsList(), parent) {
    setObjectName(QStringLiteral("frmDaRinnovare"));
    // A single border and no border icons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void OpenRenewalsList(QWidget* parent) {
    TfrmDaRinnovare dialog(parent);
    // The dialog lives on this stack frame until ExecAfterFill returns, so it is freed after each
    // showing.
    ExecAfterFill(dialog, [&dialog] { dialog.fill(); });
}

}  // namespace qv
