// The sales register's year menus, as a keyboard and a screen reader meet
// them: Tab goes from the year to the button that opens it, then to the
// profit summary's button below, help and exit; the two "Apri" are told apart.
#include "sales/MenuRegistro.h"
#include "sales/MenuStats.h"
#include "support/YearMenus.h"

namespace qv::test {
namespace {

INSTANTIATE_TEST_SUITE_P(
    Sales, YearMenuKeys,
    ::testing::Values(YearMenuCase{"register", [] { return new TfrmMenuRegistro; },
                                   {"txtAnnoFatture", "btnApriFatture", "btnApriRiepStats", "imgGuida", "imgEsci"}},
                      YearMenuCase{"chart", [] { return new TfrmMenuStats; },
                                   {"txtAnnoPreventivi", "btnApriPreventivi", "imgGuida", "imgEsci"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv::test
