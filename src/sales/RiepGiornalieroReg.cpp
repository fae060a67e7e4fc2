/*
 * Builds the daily sales listing from the card's shared sale listing configuration.
 */
#include "sales/RiepGiornalieroReg.h"

#include "sales/RegistroGrid.h"

namespace qv {

TfrmRiepGiornalieroReg::TfrmRiepGiornalieroReg(const TfrmRegistro& card, QWidget* parent)
    : ListingWindow(SaleListing(card, RegisterListingKind::Daily), parent) {}

}  // namespace qv
