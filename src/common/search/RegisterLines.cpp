/*
 * Builds the shared list lines of calls and appointments. Each line is a table of pieces, made
 * once per layout and kept for the life of the program.
 */
#include "common/search/RegisterLines.h"

#include "common/records/AppointmentRecord.h"
#include "common/records/CallRecord.h"

namespace qv {

const LineBuilder& CallListLine() {
    using namespace call;
    // Each piece is a label, a field of the call layout and a width; a function-local static is
    // built on the first call only, which C++ makes safe across threads.
    static const LineBuilder line = LineBuilder::Pieces(kCallLayout, {{"Data: ", DataRit, 10},
                                                                      {"  Ora: ", OraRit, 5},
                                                                      {"  Oggetto: ", Oggetto, 30},
                                                                      {"  Cliente: ", Cliente, 30},
                                                                      {"  CF: ", CodFisc, 16},
                                                                      {"  Tel. ", Recapito, 0}});
    return line;
}

// Applies the shared builder to one record, so every window gets the same line.
QString BuildCallListLine(const RecordBuffer& record) { return CallListLine()(record); }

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

QString BuildAppointmentListLine(const RecordBuffer& record) { return AppointmentListLine()(record); }

}  // namespace qv
