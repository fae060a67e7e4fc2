/*
 * Builds the monthly sales listing from the card's shared sale listing configuration.
 */
#include "sales/RiepMensileReg.h"

#include "sales/RegistroGrid.h"

namespace qv {

TfrmRiepMensileReg::TfrmRiepMensileReg(const TfrmRegistro& card, QWidget* parent)
    : ListingWindow(SaleListing(card, RegisterListingKind::Monthly), parent) {}

}  // namespace qv
