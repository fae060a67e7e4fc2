/*
 * Declares the staff record's layout as an enum of field indices and a table of names and widths
 * in the same order. RecordLayout derives the offsets and record size from that table at compile
 * time, and code reads a field by passing its enum value to a RecordBuffer.
 */
#pragma once
// One record of "Dipendenti.pro": 51 text fields, 4043 bytes. The field names
// are those of the file format (an instalment-sale form); the staff card's
// labels say what each holds. Never reorder or resize a field.
#include <array>

#include "common/records/RecordLayout.h"

namespace qv {

namespace staff {

// The order must match kFields entry by entry, because each value is the index RecordLayout uses
// for width and offset. A swapped pair reads another field's bytes.
enum Field : int {
    Cognome, Nome, CodFisc, Sesso, DataNasc, ComuneNasc, ProvNasc, Iva, Indirizzo, Cap,
    ComuneRes, ProvRes, Stato, Familiari, Recapito, TelCasa, TelCel, TelUff, Fax, Email,
    Qualifiche, Professione, Iban, Intestatario, Banca, Carta, ScadeCarta, Prodotti, Pagamento, Note,
    TipoDoc, NumDoc, EnteRil, DataRil, DataSca, Codice, Categoria, Zona, Acquisto, Decorrenza,
    Scadenza, Preavviso, Totale, Frazionamento, Rata,
    File01, File02, File03, Desc01, Desc02, Desc03,
    FieldCount
};

// An extra entry fails to compile. A missing one is zero-filled and changes the size, which the
// check below catches.
inline constexpr std::array<FieldDef, FieldCount> kFields = {{
    {"Cognome", 50},      {"Nome", 50},          {"CodFisc", 16},      {"Sesso", 1},         {"DataNasc", 10},
    {"ComuneNasc", 50},   {"ProvNasc", 2},       {"Iva", 11},          {"Indirizzo", 50},    {"Cap", 5},
    {"ComuneRes", 50},    {"ProvRes", 2},        {"Stato", 50},        {"Familiari", 250},   {"Recapito", 50},
    {"TelCasa", 50},      {"TelCel", 50},        {"TelUff", 50},       {"Fax", 50},          {"Email", 50},
    {"Qualifiche", 250},  {"Professione", 50},   {"Iban", 27},         {"Intestatario", 50}, {"Banca", 50},
    {"Carta", 50},        {"ScadeCarta", 10},    {"Prodotti", 250},    {"Pagamento", 120},   {"Note", 250},
    {"TipoDoc", 50},      {"NumDoc", 50},        {"EnteRil", 50},      {"DataRil", 10},      {"DataSca", 10},
    {"Codice", 30},       {"Categoria", 50},     {"Zona", 50},         {"Acquisto", 50},     {"Decorrenza", 10},
    {"Scadenza", 10},     {"Preavviso", 3},      {"Totale", 15},       {"Frazionamento", 50}, {"Rata", 50},
    {"File01", 250},      {"File02", 250},       {"File03", 250},      {"Desc01", 250},      {"Desc02", 250},
    {"Desc03", 250},
}};

}  // namespace staff

inline constexpr RecordLayout kStaffLayout{staff::kFields};
// The widths sum to 3992, and each of the 51 fields adds its length byte: 3992 + 51 = 4043.
static_assert(kStaffLayout.size() == 4043, "Dipendenti.pro records are 4043 bytes");

// A bare file name without a folder.
inline constexpr const char* kStaffFileName = "Dipendenti.pro";

}  // namespace qv
