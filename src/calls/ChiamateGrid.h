#pragma once
// The calls register's grids: the daily, monthly and yearly listings and the
// export of the year, one column table over the shared listing window. The
// listings and the export window differ in a few widths, in their file and
// sheet names, and in their help.
#include <vector>

#include "common/platform/HelpTopic.h"
#include "common/ui/lists/ListingWindow.h"

namespace qv {

class TfrmChiamate;

using CallListingKind = RegisterListingKind;

// The sixteen columns after "N.": the listings' widths, or the export
// window's where they differ.
std::vector<ExportColumn> CallColumns(bool exportWindow);

const HelpTopic& CallListingsHelpTopic();
const HelpTopic& ExpChiamateHelpTopic();

// The window of that kind over the card's year file and year label, read
// when the grid is filled.
ListingConfig CallListing(const TfrmChiamate& card, CallListingKind kind);

}  // namespace qv
