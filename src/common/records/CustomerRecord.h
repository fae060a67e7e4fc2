#pragma once
// One record of "Clienti.pro": 36 text fields, 3372 bytes. The order and the
// widths are the file format shared with every copy of the program: never
// reorder or resize a field.
#include <array>

#include "common/records/RecordLayout.h"

namespace qv {

namespace customer {

enum Field : int {
    Cliente, DataNasc, ComuneNasc, ProvNasc, Sesso, Recapito, IndirizzoRes, ProvRes, ComuneRes, CapRes,
    Estremi, TelCasa, TelUff, TelCel, Fax, Email, CodFisc, Carta, ScadeCarta, PartitaIva,
    Iban, Documento, Occupazione, Civile, Titoli, Prodotti, Zona, Questioni, Note, Ricontatta,
    File01, File02, File03, Desc01, Desc02, Desc03,
    FieldCount
};

inline constexpr std::array<FieldDef, FieldCount> kFields = {{
    {"Cliente", 50},     {"DataNasc", 30},     {"ComuneNasc", 50}, {"ProvNasc", 2},     {"Sesso", 1},
    {"Recapito", 50},    {"IndirizzoRes", 50}, {"ProvRes", 2},     {"ComuneRes", 50},   {"CapRes", 5},
    {"Estremi", 250},    {"TelCasa", 30},      {"TelUff", 30},     {"TelCel", 30},      {"Fax", 30},
    {"Email", 50},       {"CodFisc", 16},      {"Carta", 30},      {"ScadeCarta", 30},  {"PartitaIva", 11},
    {"Iban", 27},        {"Documento", 120},   {"Occupazione", 50}, {"Civile", 50},     {"Titoli", 120},
    {"Prodotti", 120},   {"Zona", 50},         {"Questioni", 250}, {"Note", 250},       {"Ricontatta", 2},
    {"File01", 250},     {"File02", 250},      {"File03", 250},    {"Desc01", 250},     {"Desc02", 250},
    {"Desc03", 250},
}};

}  // namespace customer

inline constexpr RecordLayout kCustomerLayout{customer::kFields};
static_assert(kCustomerLayout.size() == 3372, "Clienti.pro records are 3372 bytes");

inline constexpr const char* kCustomerFileName = "Clienti.pro";

}  // namespace qv
