// The customer layout is the file format shared with every other copy of the
// program: each offset is pinned here, not derived.
#include <gtest/gtest.h>

#include "common/CustomerRecord.h"

namespace qv {
namespace {

TEST(CustomerLayout, FieldOffsetsWidthsAndSizeMatchTheFileFormat) {
    struct Expected {
        customer::Field field;
        int offset;
        int width;
    };
    using namespace customer;
    const Expected table[] = {
        {Cliente, 0, 50},        {DataNasc, 51, 30},      {ComuneNasc, 82, 50},   {ProvNasc, 133, 2},
        {Sesso, 136, 1},         {Recapito, 138, 50},     {IndirizzoRes, 189, 50}, {ProvRes, 240, 2},
        {ComuneRes, 243, 50},    {CapRes, 294, 5},        {Estremi, 300, 250},    {TelCasa, 551, 30},
        {TelUff, 582, 30},       {TelCel, 613, 30},       {Fax, 644, 30},         {Email, 675, 50},
        {CodFisc, 726, 16},      {Carta, 743, 30},        {ScadeCarta, 774, 30},  {PartitaIva, 805, 11},
        {Iban, 817, 27},         {Documento, 845, 120},   {Occupazione, 966, 50}, {Civile, 1017, 50},
        {Titoli, 1068, 120},     {Prodotti, 1189, 120},   {Zona, 1310, 50},       {Questioni, 1361, 250},
        {Note, 1612, 250},       {Ricontatta, 1863, 2},   {File01, 1866, 250},    {File02, 2117, 250},
        {File03, 2368, 250},     {Desc01, 2619, 250},     {Desc02, 2870, 250},    {Desc03, 3121, 250},
    };
    ASSERT_EQ(std::size(table), 36u);
    ASSERT_EQ(kCustomerLayout.fieldCount(), 36);
    for (const auto& e : table) {
        SCOPED_TRACE(std::string(kCustomerLayout.name(e.field)));
        EXPECT_EQ(kCustomerLayout.offset(e.field), e.offset);
        EXPECT_EQ(kCustomerLayout.width(e.field), e.width);
    }
    EXPECT_EQ(kCustomerLayout.size(), 3372);
}

}  // namespace
}  // namespace qv
