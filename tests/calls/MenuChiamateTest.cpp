// The calls register's year menus, as a keyboard and a screen reader meet
// them: Tab goes from the year to the button that opens it, then to help and
// exit, and every stop is named.
#include "calls/MenuChiamate.h"
#include "calls/MenuStatsTel.h"
#include "support/YearMenus.h"

namespace qv::test {
namespace {

INSTANTIATE_TEST_SUITE_P(
    Calls, YearMenuKeys,
    ::testing::Values(YearMenuCase{"register", [] { return new TfrmMenuChiamate; },
                                   {"txtAnnoPreventivi", "btnApriPreventivi", "imgGuida", "imgEsci"}},
                      YearMenuCase{"chart", [] { return new TfrmMenuStatsTel; },
                                   {"txtAnnoPreventivi", "btnApriPreventivi", "imgGuida", "imgEsci"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv::test
