/*
 * The calls listing window, set up by CallListing with the Daily kind for this card.
 */
#include "calls/RiepGiornalieroTel.h"

#include "calls/ChiamateGrid.h"

namespace qv {

TfrmRiepGiornalieroTel::TfrmRiepGiornalieroTel(const TfrmChiamate& card, QWidget* parent)
    : ListingWindow(CallListing(card, CallListingKind::Daily), parent) {}

}  // namespace qv
