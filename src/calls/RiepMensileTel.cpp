/*
 * The calls listing window, set up by CallListing with the Monthly kind for this card.
 */
#include "calls/RiepMensileTel.h"

#include "calls/ChiamateGrid.h"

namespace qv {

TfrmRiepMensileTel::TfrmRiepMensileTel(const TfrmChiamate& card, QWidget* parent)
    : ListingWindow(CallListing(card, CallListingKind::Monthly), parent) {}

}  // namespace qv
