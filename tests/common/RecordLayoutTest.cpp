// The record layouts are the file formats shared with every other copy of the
// program: each offset is pinned here, not derived.
#include <gtest/gtest.h>

#include <initializer_list>

#include "common/records/AppointmentRecord.h"
#include "common/records/CallRecord.h"
#include "common/records/CustomerRecord.h"
#include "common/records/ProductRecord.h"
#include "common/records/RecordBuffer.h"
#include "common/records/SaleRecord.h"
#include "common/records/StaffRecord.h"
#include "common/records/YearlyRecordHead.h"

namespace qv {
namespace {

// One row of an expected layout: a field index with the offset and width the file format gives it.
struct Expected {
    int field;
    int offset;
    int width;
};

// Compares a layout with a table written in field order, then checks its total record size.
void expectLayout(const RecordLayout& layout, std::initializer_list<Expected> table, int size) {
    // ASSERT stops the helper on a count mismatch, before the loop compares rows with fields that
    // do not line up.
    ASSERT_EQ(layout.fieldCount(), int(table.size()));
    int index = 0;
    for (const auto& e : table) {
        // Names the field in every failure inside this loop, so a broken row reads as a field
        // name, not a bare index.
        SCOPED_TRACE(std::string(layout.name(e.field)));
        // Catches a table row placed out of order, which would otherwise pin the right numbers to
        // the wrong field.
        EXPECT_EQ(e.field, index++) << "table out of field order";
        EXPECT_EQ(layout.offset(e.field), e.offset);
        EXPECT_EQ(layout.width(e.field), e.width);
    }
    // Each field takes one byte more than its width, so the size is the last offset plus its width
    // plus one: for customers, 3121 + 250 + 1 = 3372.
    EXPECT_EQ(layout.size(), size);
}

// Cliente at 0 with width 50 spans bytes 0 to 50, so DataNasc starts at 51; the same one-byte step
// follows every field below.
TEST(RecordLayouts, CustomerFieldsMatchTheFileFormat) {
    using namespace customer;
    expectLayout(kCustomerLayout, {
        {Cliente, 0, 50},        {DataNasc, 51, 30},      {ComuneNasc, 82, 50},   {ProvNasc, 133, 2},
        {Sesso, 136, 1},         {Recapito, 138, 50},     {IndirizzoRes, 189, 50}, {ProvRes, 240, 2},
        {ComuneRes, 243, 50},    {CapRes, 294, 5},        {Estremi, 300, 250},    {TelCasa, 551, 30},
        {TelUff, 582, 30},       {TelCel, 613, 30},       {Fax, 644, 30},         {Email, 675, 50},
        {CodFisc, 726, 16},      {Carta, 743, 30},        {ScadeCarta, 774, 30},  {PartitaIva, 805, 11},
        {Iban, 817, 27},         {Documento, 845, 120},   {Occupazione, 966, 50}, {Civile, 1017, 50},
        {Titoli, 1068, 120},     {Prodotti, 1189, 120},   {Zona, 1310, 50},       {Questioni, 1361, 250},
        {Note, 1612, 250},       {Ricontatta, 1863, 2},   {File01, 1866, 250},    {File02, 2117, 250},
        {File03, 2368, 250},     {Desc01, 2619, 250},     {Desc02, 2870, 250},    {Desc03, 3121, 250},
    }, 3372);
}

// Widths differ from the customer layout even for the same names (staff TelCasa is 50 wide,
// customer TelCasa 30), so each register is pinned separately.
TEST(RecordLayouts, StaffFieldsMatchTheFileFormat) {
    using namespace staff;
    expectLayout(kStaffLayout, {
        {Cognome, 0, 50},        {Nome, 51, 50},          {CodFisc, 102, 16},      {Sesso, 119, 1},
        {DataNasc, 121, 10},     {ComuneNasc, 132, 50},   {ProvNasc, 183, 2},      {Iva, 186, 11},
        {Indirizzo, 198, 50},    {Cap, 249, 5},           {ComuneRes, 255, 50},    {ProvRes, 306, 2},
        {Stato, 309, 50},        {Familiari, 360, 250},   {Recapito, 611, 50},     {TelCasa, 662, 50},
        {TelCel, 713, 50},       {TelUff, 764, 50},       {Fax, 815, 50},          {Email, 866, 50},
        {Qualifiche, 917, 250},  {Professione, 1168, 50}, {Iban, 1219, 27},        {Intestatario, 1247, 50},
        {Banca, 1298, 50},       {Carta, 1349, 50},       {ScadeCarta, 1400, 10},  {Prodotti, 1411, 250},
        {Pagamento, 1662, 120},  {Note, 1783, 250},       {TipoDoc, 2034, 50},     {NumDoc, 2085, 50},
        {EnteRil, 2136, 50},     {DataRil, 2187, 10},     {DataSca, 2198, 10},     {Codice, 2209, 30},
        {Categoria, 2240, 50},   {Zona, 2291, 50},        {Acquisto, 2342, 50},    {Decorrenza, 2393, 10},
        {Scadenza, 2404, 10},    {Preavviso, 2415, 3},    {Totale, 2419, 15},      {Frazionamento, 2435, 50},
        {Rata, 2486, 50},        {File01, 2537, 250},     {File02, 2788, 250},     {File03, 3039, 250},
        {Desc01, 3290, 250},     {Desc02, 3541, 250},     {Desc03, 3792, 250},
    }, 4043);
    // The file name is part of the shared format too: another copy of the program finds the
    // register under this exact name.
    EXPECT_STREQ(kStaffFileName, "Dipendenti.pro");
}

// Accessori at 784 comes before Descrizione at 1035, so swapping the two enum entries would shift
// both fields and fail here.
TEST(RecordLayouts, ProductFieldsMatchTheFileFormatWithAccessoriesBeforeDescription) {
    using namespace product;
    expectLayout(kProductLayout, {
        {Codice, 0, 30},            {Tipologia, 31, 250},      {Marca, 282, 250},        {Modello, 533, 250},
        {Accessori, 784, 250},      {Descrizione, 1035, 250},  {Fornitore, 1286, 250},   {Recapiti, 1537, 50},
        {Data, 1588, 50},           {Costo, 1639, 15},         {Valore, 1655, 15},       {Documento, 1671, 250},
        {Ordine, 1922, 250},        {Prezzo, 2173, 15},        {PercIva, 2189, 2},       {Prezzo_con_Iva, 2192, 15},
        {Collocazione, 2208, 250},  {Giacenza, 2459, 15},      {Sottoscorta, 2475, 15},  {Consumo, 2491, 30},
        {Aderenza, 2522, 30},       {Rumore, 2553, 30},        {Onde, 2584, 30},         {Note, 2615, 250},
        {File01, 2866, 250},        {File02, 3117, 250},       {File03, 3368, 250},      {Desc01, 3619, 250},
        {Desc02, 3870, 250},        {Desc03, 4121, 250},       {Cartella, 4372, 250},    {CartellaDesc, 4623, 250},
    }, 4874);
    // Pins the register's file name alongside its layout.
    EXPECT_STREQ(kProductFileName, "Magazzino.pro");
}

// The head ends at 42: Ora at 36 with width 5, plus its one extra byte.
TEST(RecordLayouts, YearlyHeadIsTheSameFortyTwoBytesInTheThreeRegisters) {
    using namespace yearly;
    expectLayout(kYearlyHeadLayout, {
        {Giorno, 0, 2}, {Mese, 3, 10}, {Anno, 14, 4}, {Data, 19, 10}, {Ore, 30, 2}, {Minuti, 33, 2}, {Ora, 36, 5},
    }, 42);
    // Every dated register must start with exactly the head's offsets and widths, field by field,
    // for the shared head indexes to read it.
    for (const RecordLayout* layout : {&kCallLayout, &kSaleLayout, &kAppointmentLayout}) {
        for (int f = 0; f < HeadFieldCount; ++f) {
            EXPECT_EQ(layout->offset(f), kYearlyHeadLayout.offset(f));
            EXPECT_EQ(layout->width(f), kYearlyHeadLayout.width(f));
        }
        // The first field after the head starts where the head ends, at 42.
        EXPECT_EQ(layout->offset(HeadFieldCount), 42);
    }
    // A date written through the generic head index is the register's own
    // date field.
    RecordBuffer sale(kSaleLayout);
    // Data here is the head's generic index; the next line proves it reaches the sale's own
    // DataRit.
    sale.setText(Data, QStringLiteral("05/03/2024"));
    EXPECT_EQ(sale.text(sale::DataRit), QStringLiteral("05/03/2024"));
    // Reading from offset 19 shows the byte at the field's offset holds the text length, 10 for
    // "05/03/2024", and the text follows it.
    EXPECT_EQ(sale.bytes().mid(19, 11), QByteArray("\x0a" "05/03/2024"));
}

// The call register prefixes its head names with "Rit", but the offsets stay those of the head.
TEST(RecordLayouts, CallFieldsMatchTheFileFormat) {
    using namespace call;
    // The layout carries the field names used in the traces; this pins the first one.
    EXPECT_EQ(kCallLayout.name(GiornoRit), "GiornoRit");
    expectLayout(kCallLayout, {
        {GiornoRit, 0, 2},     {MeseRit, 3, 10},      {AnnoRit, 14, 4},      {DataRit, 19, 10},
        {OreRit, 30, 2},       {MinutiRit, 33, 2},    {OraRit, 36, 5},       {Oggetto, 42, 250},
        {Prodotti, 293, 250},  {Risposta, 544, 120},  {Grado, 665, 50},      {Conclusioni, 716, 120},
        {Durata, 837, 50},     {Cliente, 888, 50},    {CodFisc, 939, 16},    {Zona, 956, 50},
        {Recapito, 1007, 50},  {TelCel, 1058, 30},    {Email, 1089, 50},     {Note, 1140, 250},
        {Operatore, 1391, 120},
    }, 1512);
}

// Sale's own fields begin at Codice, 42, right after the shared head.
TEST(RecordLayouts, SaleFieldsMatchTheFileFormat) {
    using namespace sale;
    expectLayout(kSaleLayout, {
        {GiornoRit, 0, 2},     {MeseRit, 3, 10},      {AnnoRit, 14, 4},       {DataRit, 19, 10},
        {OreRit, 30, 2},       {MinutiRit, 33, 2},    {OraRit, 36, 5},        {Codice, 42, 30},
        {Tipologia, 73, 50},   {Descrizione, 124, 250}, {Importo, 375, 15},   {Consegna, 391, 250},
        {Pagamento, 642, 250}, {Cliente, 893, 50},    {CodFisc, 944, 16},     {Zona, 961, 50},
        {Recapito, 1012, 50},  {TelCel, 1063, 30},    {Email, 1094, 50},      {Note, 1145, 250},
        {Operatore, 1396, 120},
    }, 1517);
}

// Appointments keep the head offsets but name the time fields OreApp and MinutiApp.
TEST(RecordLayouts, AppointmentFieldsMatchTheFileFormat) {
    using namespace appointment;
    EXPECT_EQ(kAppointmentLayout.name(OreApp), "OreApp");
    expectLayout(kAppointmentLayout, {
        {Giorno, 0, 2},          {Mese, 3, 10},           {Anno, 14, 4},           {Data, 19, 10},
        {OreApp, 30, 2},         {MinutiApp, 33, 2},      {Ora, 36, 5},            {Avviso, 42, 3},
        {Pagatore, 46, 50},      {CodFisc, 97, 16},       {NumTessera, 114, 50},   {Carica, 165, 50},
        {TelCel, 216, 30},       {Recapito, 247, 50},     {Anticipi, 298, 120},    {Complessivo, 419, 50},
        {Rateazione, 470, 120},  {Beneficiario, 591, 50}, {Dettagli, 642, 250},    {Officina, 893, 150},
        {Costo, 1044, 15},       {Contatto, 1060, 50},    {Note, 1111, 250},       {DaConfermare, 1362, 2},
        {Effettuata, 1365, 2},
    }, 1368);
    // The flags are the three bytes of "Sì" or "No".
    RecordBuffer r(kAppointmentLayout);
    // A set flag is written as a length byte of 2 followed by two text bytes.
    r.setFlag(DaConfermare, true);
    r.setFlag(Effettuata, false);
    // Six bytes cover both flags, at 1362 and 1365, each a length byte of 2 and its two text
    // bytes; the accented letter is a single byte.
    EXPECT_EQ(r.bytes().mid(1362, 6), QByteArray("\x02S\xec\x02No"));
}

}  // namespace
}  // namespace qv
