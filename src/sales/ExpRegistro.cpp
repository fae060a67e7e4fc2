/*
 * A ListingWindow whose whole configuration comes from SaleListing over the given sales card, in
 * export mode.
 */
#include "sales/ExpRegistro.h"

#include "sales/RegistroGrid.h"

namespace qv {

TfrmExpRegistro::TfrmExpRegistro(const TfrmRegistro& card, QWidget* parent)
    : ListingWindow(SaleListing(card, RegisterListingKind::Export), parent) {}

}  // namespace qv
