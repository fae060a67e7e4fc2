#pragma once
// What the pickers and searches hand back: the chosen record and its 1-based
// number. Each picker has its own registry, since the same marker can name
// different receivers on different pickers ("scadenzario" on the customer
// picker fills the payer, on the staff picker the agent). Receivers register
// under their marker (common/ui/Markers.h):
//
//   CustomerPickTargets::registerTarget(Marker::Chiamate, [](const RecordPick& pick) { ... });
//
// Every value is taken as RecordBuffer::text gives it; a narrower target
// field is cut when that record is stored.
#include <QtGlobal>

#include "common/RecordBuffer.h"
#include "common/ui/HandBack.h"

namespace qv {

struct RecordPick {
    RecordBuffer record;
    qint64 recordNumber = 0;  // 1-based
};

// The customer search (TfrmTrovaClienti). Markers and what each receiver takes:
//   "clienti"     the customer card: the whole record, position := recordNumber
//                 (only this receiver sets a position);
//   "chiamate"    txtCliente := Cliente, txtCodFisc := CodFisc, txtZona := Zona,
//                 txtEmail := Email, txtTelCel := TelCel, txtRecapito := Recapito;
//   "registro"    as "chiamate", and txtPagamento := Estremi;
//   "scadenzario" txtPagatore := Cliente, txtCodFisc := CodFisc,
//                 txtNumTessera := Zona, txtCarica := Questioni,
//                 txtTelCel := TelCel, txtRecapito := Recapito;
//   "riepilogo"   txtCliente := CodFisc.
using CustomerPickTargets = HandBackTargets<RecordPick, struct CustomerPicker>;
using CustomerPick = RecordPick;

// The staff search (TfrmTrovaIstruttori). Markers and what each receiver takes:
//   "istruttori"     the staff card: the whole record, position := recordNumber
//                    (the renewals list hands back here too);
//   "scadenzario"    the schedule card: txtBeneficiario (the agent) :=
//                    StaffFullName(record) (common/StaffName.h);
//   "scadenzario_op" the schedule card: txtAnticipi (the telephone operator) :=
//                    StaffFullName(record).
// The schedule receivers set no position: the schedule card keeps its own
// record. StaffFullName is " " for a card with empty surname and name.
using StaffPickTargets = HandBackTargets<RecordPick, struct StaffPicker>;

// The product search (TfrmTrovaMagazzino): "magazzino" (the product card),
// "riepilogo" (the profit summary).
using ProductPickTargets = HandBackTargets<RecordPick, struct ProductPicker>;

// The article picker of the sales card (TfrmImportaMagazzino): "registro".
using ArticlePickTargets = HandBackTargets<RecordPick, struct ArticlePicker>;

}  // namespace qv
