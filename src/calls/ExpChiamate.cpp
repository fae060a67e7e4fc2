/*
 * A listing window whose config is CallListing with the Export kind for this card.
 */
#include "calls/ExpChiamate.h"

#include "calls/ChiamateGrid.h"

namespace qv {

TfrmExpChiamate::TfrmExpChiamate(const TfrmChiamate& card, QWidget* parent)
    : ListingWindow(CallListing(card, CallListingKind::Export), parent) {}

}  // namespace qv
