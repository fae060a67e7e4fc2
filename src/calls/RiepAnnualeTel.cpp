/*
 * The calls listing window, set up by CallListing with the Yearly kind for this card.
 */
#include "calls/RiepAnnualeTel.h"

#include "calls/ChiamateGrid.h"

namespace qv {

TfrmRiepAnnualeTel::TfrmRiepAnnualeTel(const TfrmChiamate& card, QWidget* parent)
    : ListingWindow(CallListing(card, CallListingKind::Yearly), parent) {}

}  // namespace qv
