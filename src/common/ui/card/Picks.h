#pragma once
// What the pickers and searches hand back: the chosen record and its 1-based
// number. Each picker has its own registry, since the same marker can name
// different receivers on different pickers ("scadenzario" on the customer
// picker fills the payer, on the staff picker the agent). Receivers register
// under their marker (common/ui/window/Markers.h):
//
//   CustomerPickTargets::registerTarget(Marker::Chiamate, [](const RecordPick& pick) { ... });
//
// Every value is taken as RecordBuffer::text gives it; a narrower target
// field is cut when that record is stored.
#include <QString>
#include <QtGlobal>

#include "common/records/RecordBuffer.h"
#include "common/ui/window/HandBack.h"

class QWidget;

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

// The call search (TfrmTrovaChiamate): "chiamate" (the calls card: the whole
// record, position := recordNumber).
using CallPickTargets = HandBackTargets<RecordPick, struct CallPicker>;

// The staff search (TfrmTrovaIstruttori). Markers and what each receiver takes:
//   "istruttori"     the staff card: the whole record, position := recordNumber
//                    (the renewals list hands back here too);
//   "scadenzario"    the schedule card: txtBeneficiario (the agent) :=
//                    StaffFullName(record) (common/records/StaffName.h);
//   "scadenzario_op" the schedule card: txtAnticipi (the telephone operator) :=
//                    StaffFullName(record).
// The schedule receivers set no position: the schedule card keeps its own
// record. StaffFullName is " " for a card with empty surname and name.
using StaffPickTargets = HandBackTargets<RecordPick, struct StaffPicker>;

// The schedule search (TfrmTrovaScadenzario) and the schedule's confirmation
// and payment lists:
//   "Scadenzario" the schedule card: the whole record, position := recordNumber.
using SchedulePickTargets = HandBackTargets<RecordPick, struct SchedulePicker>;

// The product search (TfrmTrovaMagazzino) and the low-stock list:
//   "magazzino"   the product card: the whole record, position := recordNumber;
//   "riepilogo"   the profit summary: txtTarga := Codice.
using ProductPickTargets = HandBackTargets<RecordPick, struct ProductPicker>;

// The article picker of the sales card (TfrmImportaMagazzino):
//   "registro"    txtCodice := Codice, txtTipologia := Tipologia,
//                 txtDescrizione := Descrizione, txtImporto := Prezzo_con_Iva
//                 (the unit price with VAT, whatever the quantity); nothing else.
// The record is the product as stored when the import was pressed, after the
// discharge when there was one. recordNumber is the product's, not the sale's.
using ArticlePickTargets = HandBackTargets<RecordPick, struct ArticlePicker>;

// Opening a picker that another module owns (the sales card opens the article
// picker, the profit summary the product search, the calls, sales and
// schedule cards the customer search, the schedule card the staff search):
// the owning module registers, at start-up, how to open it under the window's
// object name; the opener asks with its marker. Nothing opens when nobody
// registered it.
//
//   OpenPicker(PickerWindow::ImportaMagazzino, {this, Marker::Registro, QStringLiteral("1")});
struct PickerRequest {
    QWidget* parent = nullptr;
    QString marker;
    QString quantity = {};  // the article picker's txtQuant (the sales card sets "1")
};
using PickerOpeners = HandBackTargets<PickerRequest, struct PickerOpener>;

namespace PickerWindow {
inline const QString TrovaClienti = QStringLiteral("frmTrovaClienti");
inline const QString TrovaIstruttori = QStringLiteral("frmTrovaIstruttori");
inline const QString TrovaMagazzino = QStringLiteral("frmTrovaMagazzino");
inline const QString ImportaMagazzino = QStringLiteral("frmImportaMagazzino");
}  // namespace PickerWindow

// False when no module has registered that picker.
inline bool OpenPicker(const QString& window, const PickerRequest& request) {
    return PickerOpeners::handBack(window, request);
}

}  // namespace qv
