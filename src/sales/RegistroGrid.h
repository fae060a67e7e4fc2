#pragma once
// The sales register's grids: the daily, monthly and yearly listings and the
// export of the year, one column table over the shared listing window. The
// four windows show and export the same columns; they differ in their file
// and sheet names, and the export window in its help.
#include <vector>

#include "common/platform/HelpTopic.h"
#include "common/ui/lists/ListingWindow.h"

namespace qv {

class TfrmRegistro;

// The sixteen columns after "N.", the same in the four windows.
std::vector<ExportColumn> SaleColumns();

const HelpTopic& SaleListingsHelpTopic();
const HelpTopic& ExpRegistroHelpTopic();

// The window of that kind over the card's year file and year label, read
// when the grid is filled.
ListingConfig SaleListing(const TfrmRegistro& card, RegisterListingKind kind);

}  // namespace qv
