/*
 * Builds the yearly sales listing from the card's shared sale listing configuration.
 */
#include "sales/RiepAnnualeReg.h"

#include "sales/RegistroGrid.h"

namespace qv {

TfrmRiepAnnualeReg::TfrmRiepAnnualeReg(const TfrmRegistro& card, QWidget* parent)
    : ListingWindow(SaleListing(card, RegisterListingKind::Yearly), parent) {}

}  // namespace qv
