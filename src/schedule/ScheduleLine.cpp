/*
 * Builds the one-line summary of an appointment record from fixed pieces of its layout. The
 * builder is made once and reused both for the byte-level search and for the text form.
 */
#include "schedule/ScheduleLine.h"

#include "common/AppointmentRecord.h"

namespace qv {

// The static builder is constructed once, on first call. A width of 0 for the amount takes the
// whole trimmed field.
const LineBuilder& AppointmentListLine() {
    using namespace appointment;
    // "\x80" is the euro sign in Windows-1252.
    static const LineBuilder line = LineBuilder::Pieces(kAppointmentLayout, {{"", Dettagli, 35},
                                                                             {"  Data: ", Data, 10},
                                                                             {"  Ora: ", Ora, 5},
                                                                             {"  Cliente: ", Pagatore, 24},
                                                                             {"  Agente:  ", Beneficiario, 24},
                                                                             {"  \x80 ", Costo, 0}});
    return line;
}

// Applies the shared builder to a single record, so the text line and the search line cannot
// differ.
QString BuildAppointmentListLine(const RecordBuffer& record) { return AppointmentListLine()(record); }

}  // namespace qv
