#pragma once
// The files the program writes whole into its folder (WholeFile): the
// password store, the exports, the card PDFs and the manual. Their writers
// take the names from here, and the start-up clean-up removes the leftovers
// of these names and of no others: a file written whole into the folder under
// a new name is added here.
#include <array>

namespace qv::files {

inline constexpr char kPasswordStore[] = "unins000.dll";
inline constexpr char kManual[] = "Guida.pdf";

inline constexpr char kCustomerPdf[] = "Cliente.pdf";
inline constexpr char kProductPdf[] = "Articolo.pdf";

inline constexpr char kCustomerExport[] = "Clienti.xls";
inline constexpr char kStaffExport[] = "Personale_Interno.xls";
inline constexpr char kProductExport[] = "Magazzino.xls";
inline constexpr char kScheduleExport[] = "Scadenzario_e_Appuntamenti.xls";
inline constexpr char kUpcomingDeadlines[] = "Scadenze_Imminenti.xls";
inline constexpr char kDailyDeadlines[] = "Scadenze_Giornaliere.xls";
inline constexpr char kMonthlyDeadlines[] = "Scadenze_Mensili.xls";
inline constexpr char kSalesRegister[] = "Registro_Vendite.xls";
inline constexpr char kDailySales[] = "Vendite_Giornaliere.xls";
inline constexpr char kMonthlySales[] = "Vendite_Mensili.xls";
inline constexpr char kYearlySales[] = "Vendite_Annuali.xls";
inline constexpr char kCallsRegister[] = "Registro_Chiamate.xls";
inline constexpr char kDailyCalls[] = "Chiamate_Giornaliere.xls";
inline constexpr char kMonthlyCalls[] = "Chiamate_Mensili.xls";
inline constexpr char kYearlyCalls[] = "Chiamate_Annuali.xls";

inline constexpr std::array kWrittenWhole = {
    kPasswordStore,    kManual,          kCustomerPdf,      kProductPdf,       kCustomerExport,
    kStaffExport,      kProductExport,   kScheduleExport,   kUpcomingDeadlines, kDailyDeadlines,
    kMonthlyDeadlines, kSalesRegister,   kDailySales,       kMonthlySales,     kYearlySales,
    kCallsRegister,    kDailyCalls,      kMonthlyCalls,     kYearlyCalls,
};

}  // namespace qv::files
