/*
 * Sets up the generic search window for the schedule's yearly file. scheduleSearch fills a
 * SearchWindowConfig with the appointment record layout and ten criteria, each tying a control
 * name and caption to an appointment field. It also sets the line builder for the result list, the
 * print title, and a hand-back that passes the chosen record and its number to
 * SchedulePickTargets. The window class only passes this config to SearchWindow and sets its
 * object name.
 */
#include "schedule/TrovaScadenzario.h"

#include "common/records/AppointmentRecord.h"
#include "common/search/RegisterLines.h"
#include "common/ui/card/Picks.h"

namespace qv {

namespace {
SearchWindowConfig scheduleSearch(const QString& fileName) {
    using namespace appointment;
    SearchWindowConfig c;
    c.caption = QStringLiteral(" Trova scadenze e appuntamenti in archivio");
    c.fileName = fileName;
    c.layout = &kAppointmentLayout;
    c.criteria = {
        {"txtData", QStringLiteral("Data scadenza (gg/mm/aaaa):"), Data},
        {"txtOra", QStringLiteral("Ora appuntamento (HH:MM):"), Ora},
        {"txtPagatore", QStringLiteral("Cognome e nome cliente:"), Pagatore},
        {"txtCodFisc", QStringLiteral("Codice fiscale:"), CodFisc},
        {"txtNumTessera", QStringLiteral("Zona di appartenenza:"), NumTessera},
        {"txtCarica", QStringLiteral("Questioni in sospeso:"), Carica},
        {"txtAnticipi", QStringLiteral("Operatore telefonico:"), Anticipi},
        {"txtBeneficiario", QStringLiteral("Agente incaricato:"), Beneficiario},
        {"txtDettagli", QStringLiteral("Causale scadenza:"), Dettagli},
        {"txtNote", QStringLiteral("Note:"), Note},
    };
    c.buildLine = AppointmentListLine();
    // SearchWindow supplies the marker, the record buffer and the record's number. The record and
    // number travel together as one RecordPick, so the card receives both.
    c.handBack = [](const QString& marker, const RecordBuffer& record, qint64 number) {
        SchedulePickTargets::handBack(marker, RecordPick{record, number});
    };
    c.printTitle = kScheduleSearchTitle;
    c.look.countPrefix = QStringLiteral("Il presente elenco contiene ");
    // Matches are listed in the order they appear in the file, not sorted.
    c.look.order = LineOrder::FileOrder;
    return c;
}
}  // namespace

TfrmTrovaScadenzario::TfrmTrovaScadenzario(const QString& fileName, QWidget* parent)
    : SearchWindow(scheduleSearch(fileName), parent) {
    setObjectName(QStringLiteral("frmTrovaScadenzario"));
}

}  // namespace qv
