#pragma once
// What the customer search hands back: the chosen customer's record and its
// 1-based record number. Receivers register under their marker:
//
//   CustomerPickTargets::registerTarget("clienti", [](const CustomerPick& pick) { ... });
//
// Markers and what each receiver takes (every value as RecordBuffer::text
// gives it; a narrower target field is cut when that record is stored):
//   "clienti"     the customer card: every field, the flag, the six attachment
//                 labels, and the position label := recordNumber (only this
//                 receiver sets a position);
//   "chiamate"    txtCliente := Cliente, txtCodFisc := CodFisc, txtZona := Zona,
//                 txtEmail := Email, txtTelCel := TelCel, txtRecapito := Recapito;
//   "registro"    as "chiamate", and txtPagamento := Estremi;
//   "scadenzario" txtPagatore := Cliente, txtCodFisc := CodFisc,
//                 txtNumTessera := Zona, txtCarica := Questioni,
//                 txtTelCel := TelCel, txtRecapito := Recapito;
//   "riepilogo"   txtCliente := CodFisc.
#include <QtGlobal>

#include "common/CustomerRecord.h"
#include "common/RecordBuffer.h"
#include "common/ui/HandBack.h"

namespace qv {

struct CustomerPick {
    RecordBuffer record{kCustomerLayout};
    qint64 recordNumber = 0;  // 1-based
};

using CustomerPickTargets = HandBackTargets<CustomerPick>;

}  // namespace qv
