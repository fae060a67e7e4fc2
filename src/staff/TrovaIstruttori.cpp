/*
 * Configures the generic search window for the staff archive. The config names the file and record
 * layout to scan, and ten criteria that each tie an edit box and caption to a record field. It
 * also sets the line each match is listed as, the title of the printed list, and where a picked
 * record is sent. The constructor builds the config and passes it to SearchWindow, then sets the
 * window's object name.
 */
#include "staff/TrovaIstruttori.h"

#include "common/records/StaffName.h"
#include "common/records/StaffRecord.h"
#include "common/search/Search.h"
#include "common/ui/card/Picks.h"

namespace qv {

QString BuildStaffListLine(const RecordBuffer& r) {
    using namespace staff;
    // Each part but the notes goes through PadCut at its width, so the notes, left uncut, begin at
    // the same column on every line. With exact widths that column is 28+7+16+8+24+7+14+8 = 112.
    return PadCut(StaffFullName(r), 28) + QStringLiteral("  C.F. ") + PadCut(r.text(CodFisc), 16) +
           QStringLiteral("  Mans. ") + PadCut(r.text(Codice), 24) + QStringLiteral("  Tel. ") +
           PadCut(r.text(Recapito), 14) + QStringLiteral("  Note: ") + r.text(Note);
}

namespace {
SearchWindowConfig staffSearch() {
    using namespace staff;
    SearchWindowConfig c;
    c.caption = QStringLiteral(" Trova operatori e agenti in archivio");
    c.fileName = QString::fromLatin1(kStaffFileName);
    c.layout = &kStaffLayout;
    c.criteria = {
        {"txtCognome", QStringLiteral("Cognome:"), Cognome},
        {"txtNome", QStringLiteral("Nome:"), Nome},
        {"txtCodice", QStringLiteral("Mansione:"), Codice},
        {"txtCategoria", QStringLiteral("Categoria:"), Categoria},
        {"txtCodFisc", QStringLiteral("Codice fiscale:"), CodFisc},
        {"txtIva", QStringLiteral("Partita IVA:"), Iva},
        {"txtFamiliari", QStringLiteral("Giorni e orari disponibilità:"), Familiari},
        {"txtProdotti", QStringLiteral("Equipaggiamento assegnato:"), Prodotti},
        {"txtAcquisto", QStringLiteral("Tipo contratto:"), Acquisto},
        {"txtNote", QStringLiteral("Note:"), Note},
    };
    c.buildLine = BuildStaffListLine;
    // The record and its number are packed into a RecordPick, and the opener's marker is passed on
    // unchanged. StaffPickTargets then delivers the pick to the window registered under that
    // marker.
    c.handBack = [](const QString& marker, const RecordBuffer& record, qint64 number) {
        StaffPickTargets::handBack(marker, RecordPick{record, number});
    };
    c.printTitle = kStaffSearchTitle;
    return c;
}
}  // namespace

TfrmTrovaIstruttori::TfrmTrovaIstruttori(QWidget* parent) : SearchWindow(staffSearch(), parent) {
    setObjectName(QStringLiteral("frmTrovaIstruttori"));
}

}  // namespace qv
