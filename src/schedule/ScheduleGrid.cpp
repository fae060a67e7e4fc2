/*
 * Defines the grid columns that the schedule's deadline grids and its export share, plus the
 * sort-key column those grids add. Each column reads its cell out of a fixed-layout appointment
 * record. The sort key is built by one function that serves both as the key column's cell and as
 * the key of a stored record.
 */
#include "schedule/ScheduleGrid.h"

#include <algorithm>

#include "common/records/AppointmentRecord.h"
#include "common/text/TextField.h"

namespace qv {

// Builds the nineteen columns in display order. Reordering the entries here reorders every grid
// and every exported sheet.
std::vector<ExportColumn> AppointmentColumns() {
    using namespace appointment;
    const RecordLayout& l = kAppointmentLayout;
    // Both sheetWidth and editable default to 0 and false. So only the fiscal code, the two flags
    // (sheet width 250 or 200), and the five payment columns (editable) pass more than three
    // arguments.
    auto column = [&l](const char* title, int width, int field, int sheetWidth = 0, bool editable = false) {
        return ExportColumn{QString::fromUtf8(title), width, FieldCell(l, field), {}, sheetWidth, editable};
    };
    return {
        column("Data scadenza", 150, Data),
        column("Ora appuntamento", 150, Ora),
        column("Cognome e nome cliente", 250, Pagatore),
        column("Codice fiscale", 180, CodFisc, 200),
        column("Zona di appartenenza", 250, NumTessera),
        column("Questioni in sospeso", 250, Carica),
        column("Tel. cellulare", 200, TelCel),
        column("Recapito preferenziale", 200, Recapito),
        column("Operatore telefonico", 250, Anticipi),
        column("Luogo appuntamento", 250, Complessivo),
        column("Durata prevista", 200, Rateazione),
        column("Agente incaricato", 250, Beneficiario),
        column("Causale scadenza", 300, Dettagli),
        column("Modalità di pagamento", 300, Officina, 0, true),
        column("Importo in euro", 200, Costo, 0, true),
        column("Estremi ricevuta", 250, Contatto, 0, true),
        column("Appuntamento da confermare", 200, DaConfermare, 250, true),
        column("Pagamento effettuato", 200, Effettuata, 250, true),
        column("Note", 300, Note),
    };
}

namespace {
// Appends rather than returns, so it can act as a column's cell writer directly. A saved date such
// as "05/03/2024" gives "03" (characters 4 and 5). With day "05", hours "09" and minutes "30", the
// key is "03050930".
void appendSortKey(const char* record, QByteArray& key) {
    using namespace appointment;
    const RecordLayout& l = kAppointmentLayout;
    auto field = [&](int f) { return TextFieldBytes(record + l.offset(f), l.width(f)); };
    const QByteArrayView date = field(Data);
    // Guards short dates. With three characters or fewer, nothing is taken from the date. With
    // exactly four, only one character is taken, so such a key loses the fixed mmddhhmm widths.
    if (date.size() > 3) key += date.sliced(3, std::min<qsizetype>(2, date.size() - 3));
    key += field(Giorno);
    key += field(OreApp);
    key += field(MinutiApp);
}
}  // namespace

// Gives appendSortKey a fresh array, so the key of a stored record matches the key column's text
// byte for byte.
QByteArray AppointmentSortKey(const char* record) {
    QByteArray key;
    appendSortKey(record, key);
    return key;
}

ExportColumn SortKeyColumn() {
    // Passes appendSortKey itself as the cell function, so the column and AppointmentSortKey
    // cannot drift apart. Like the payment columns, it is marked editable.
    return {QStringLiteral("Codice univoco"), 150, appendSortKey, {}, 0, true};
}

}  // namespace qv
