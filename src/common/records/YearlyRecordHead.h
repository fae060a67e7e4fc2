#pragma once
// The 42 bytes that begin every record of the yearly registers (calls ".tel",
// sales ".ven", schedule ".sca"): day, month name, year, date, hours, minutes
// and time, at the same places in the three layouts. Each layout names the
// head fields its own way but keeps these indices, so code that only needs
// the date or the time addresses any yearly record by yearly::Field.
#include <array>
#include <cstddef>
#include <string_view>

#include "common/records/RecordLayout.h"

namespace qv {

namespace yearly {

enum Field : int {
    Giorno,  // "01".."31"
    Mese,    // "Gennaio".."Dicembre", as picked
    Anno,    // the register's year
    Data,    // "dd/mm/yyyy", built at save
    Ore,     // "00".."23"
    Minuti,  // "00".."59"
    Ora,     // hours ":" minutes
    HeadFieldCount
};

inline constexpr std::array<FieldDef, HeadFieldCount> kHeadFields = {{
    {"Giorno", 2}, {"Mese", 10}, {"Anno", 4}, {"Data", 10}, {"Ore", 2}, {"Minuti", 2}, {"Ora", 5},
}};

// A yearly layout's fields: the head under the layout's own names, then the
// layout's own fields. The head widths come from kHeadFields only.
template <std::size_t N>
constexpr std::array<FieldDef, HeadFieldCount + N> WithHead(
    const std::array<std::string_view, HeadFieldCount>& headNames, const std::array<FieldDef, N>& rest) {
    std::array<FieldDef, HeadFieldCount + N> out{};
    for (std::size_t i = 0; i < HeadFieldCount; ++i) out[i] = {headNames[i], kHeadFields[i].width};
    for (std::size_t i = 0; i < N; ++i) out[HeadFieldCount + i] = rest[i];
    return out;
}

// True when the layout begins with the head, field by field.
constexpr bool StartsWithHead(const RecordLayout& layout) {
    if (layout.fieldCount() < HeadFieldCount) return false;
    for (int i = 0; i < HeadFieldCount; ++i) {
        if (layout.width(i) != kHeadFields[static_cast<std::size_t>(i)].width) return false;
    }
    return true;
}

}  // namespace yearly

inline constexpr RecordLayout kYearlyHeadLayout{yearly::kHeadFields};
static_assert(kYearlyHeadLayout.size() == 42, "the yearly head is 42 bytes");

}  // namespace qv
