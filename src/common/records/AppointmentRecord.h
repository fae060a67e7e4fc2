#pragma once
// One record of a yearly schedule file ("yyyy.sca"): 25 text fields, 1368
// bytes, the yearly head first. The field names are those of the file format,
// not their meaning (Pagatore is the customer, Officina the payment method);
// the two last fields are "Sì"/"No" flags. Never reorder or resize a field.
#include <array>

#include "common/records/YearlyRecordHead.h"

namespace qv {

namespace appointment {

enum Field : int {
    Giorno, Mese, Anno, Data, OreApp, MinutiApp, Ora,
    Avviso, Pagatore, CodFisc, NumTessera, Carica, TelCel, Recapito, Anticipi, Complessivo,
    Rateazione, Beneficiario, Dettagli, Officina, Costo, Contatto, Note, DaConfermare, Effettuata,
    FieldCount
};
// The head's indices are the generic ones.
static_assert(int(Giorno) == int(yearly::Giorno) && int(Data) == int(yearly::Data) &&
              int(Ora) == int(yearly::Ora) && int(Avviso) == int(yearly::HeadFieldCount));

inline constexpr auto kFields = yearly::WithHead<int(FieldCount) - int(yearly::HeadFieldCount)>(
    {"Giorno", "Mese", "Anno", "Data", "OreApp", "MinutiApp", "Ora"},
    {{
        {"Avviso", 3},        {"Pagatore", 50},    {"CodFisc", 16},     {"NumTessera", 50}, {"Carica", 50},
        {"TelCel", 30},       {"Recapito", 50},    {"Anticipi", 120},   {"Complessivo", 50}, {"Rateazione", 120},
        {"Beneficiario", 50}, {"Dettagli", 250},   {"Officina", 150},   {"Costo", 15},      {"Contatto", 50},
        {"Note", 250},        {"DaConfermare", 2}, {"Effettuata", 2},
    }});

}  // namespace appointment

inline constexpr RecordLayout kAppointmentLayout{appointment::kFields};
static_assert(kAppointmentLayout.size() == 1368, "schedule records are 1368 bytes");
static_assert(yearly::StartsWithHead(kAppointmentLayout));

}  // namespace qv
