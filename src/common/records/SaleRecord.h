#pragma once
// One record of a yearly sales file ("yyyy.ven"): 21 text fields, 1517 bytes,
// the yearly head first. The amount is text with a decimal comma. Never
// reorder or resize a field.
#include <array>

#include "common/records/YearlyRecordHead.h"

namespace qv {

namespace sale {

enum Field : int {
    GiornoRit, MeseRit, AnnoRit, DataRit, OreRit, MinutiRit, OraRit,
    Codice, Tipologia, Descrizione, Importo, Consegna, Pagamento, Cliente, CodFisc, Zona,
    Recapito, TelCel, Email, Note, Operatore,
    FieldCount
};
// The head's indices are the generic ones.
static_assert(int(GiornoRit) == int(yearly::Giorno) && int(DataRit) == int(yearly::Data) &&
              int(OraRit) == int(yearly::Ora) && int(Codice) == int(yearly::HeadFieldCount));

inline constexpr auto kFields = yearly::WithHead<int(FieldCount) - int(yearly::HeadFieldCount)>(
    {"GiornoRit", "MeseRit", "AnnoRit", "DataRit", "OreRit", "MinutiRit", "OraRit"},
    {{
        {"Codice", 30},    {"Tipologia", 50},  {"Descrizione", 250}, {"Importo", 15}, {"Consegna", 250},
        {"Pagamento", 250}, {"Cliente", 50},   {"CodFisc", 16},      {"Zona", 50},    {"Recapito", 50},
        {"TelCel", 30},    {"Email", 50},      {"Note", 250},        {"Operatore", 120},
    }});

}  // namespace sale

inline constexpr RecordLayout kSaleLayout{sale::kFields};
static_assert(kSaleLayout.size() == 1517, "sale records are 1517 bytes");
static_assert(yearly::StartsWithHead(kSaleLayout));

}  // namespace qv
