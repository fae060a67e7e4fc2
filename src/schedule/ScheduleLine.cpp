#include "schedule/ScheduleLine.h"

#include "common/AppointmentRecord.h"
#include "common/Search.h"

namespace qv {

QString BuildAppointmentListLine(const RecordBuffer& r) {
    using namespace appointment;
    return PadCut(r.text(Dettagli), 35) + QStringLiteral("  Data: ") + PadCut(r.text(Data), 10) +
           QStringLiteral("  Ora: ") + PadCut(r.text(Ora), 5) + QStringLiteral("  Cliente: ") +
           PadCut(r.text(Pagatore), 24) + QStringLiteral("  Agente:  ") + PadCut(r.text(Beneficiario), 24) +
           QStringLiteral("  \u20ac ") + r.text(Costo);
}

}  // namespace qv
