#pragma once
// One record of a yearly calls file ("yyyy.tel"): 21 text fields, 1512 bytes,
// the yearly head first. Never reorder or resize a field.
#include <array>

#include "common/records/YearlyRecordHead.h"

namespace qv {

namespace call {

enum Field : int {
    GiornoRit, MeseRit, AnnoRit, DataRit, OreRit, MinutiRit, OraRit,
    Oggetto, Prodotti, Risposta, Grado, Conclusioni, Durata, Cliente, CodFisc, Zona,
    Recapito, TelCel, Email, Note, Operatore,
    FieldCount
};
// The head's indices are the generic ones.
static_assert(int(GiornoRit) == int(yearly::Giorno) && int(DataRit) == int(yearly::Data) &&
              int(OraRit) == int(yearly::Ora) && int(Oggetto) == int(yearly::HeadFieldCount));

inline constexpr auto kFields = yearly::WithHead<int(FieldCount) - int(yearly::HeadFieldCount)>(
    {"GiornoRit", "MeseRit", "AnnoRit", "DataRit", "OreRit", "MinutiRit", "OraRit"},
    {{
        {"Oggetto", 250},  {"Prodotti", 250}, {"Risposta", 120}, {"Grado", 50},  {"Conclusioni", 120},
        {"Durata", 50},    {"Cliente", 50},   {"CodFisc", 16},   {"Zona", 50},   {"Recapito", 50},
        {"TelCel", 30},    {"Email", 50},     {"Note", 250},     {"Operatore", 120},
    }});

}  // namespace call

inline constexpr RecordLayout kCallLayout{call::kFields};
static_assert(kCallLayout.size() == 1512, "call records are 1512 bytes");
static_assert(yearly::StartsWithHead(kCallLayout));

}  // namespace qv
