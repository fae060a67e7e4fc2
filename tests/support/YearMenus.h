#pragma once
// What every year menu must do for the keyboard, checked the same way for
// each: Tab goes from a year to the button that opens it, the boxes in their
// order, then help and exit; and every stop has a name of its own. A test
// program instantiates it once with its menus:
//
//   INSTANTIATE_TEST_SUITE_P(Sales, YearMenuKeys, ::testing::Values(YearMenuCase{
//       "register", [] { return new TfrmMenuRegistro; }, {"txtAnnoFatture", "btnApriFatture", ...}}));
#include <QLineEdit>
#include <QStringList>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "common/ui/card/YearMenu.h"
#include "support/Fakes.h"
#include "support/TabStops.h"

namespace qv::test {

struct YearMenuCase {
    const char* name;
    std::function<YearMenuWindow*()> make;
    QStringList tabOrder;  // from the first year field round
};

inline void PrintTo(const YearMenuCase& c, std::ostream* os) { *os << c.name; }

class YearMenuKeys : public SeamTest, public ::testing::WithParamInterface<YearMenuCase> {};

TEST_P(YearMenuKeys, TabGoesFromTheYearToItsButtonAndEveryStopIsNamed) {
    std::unique_ptr<YearMenuWindow> menu(GetParam().make());
    ASSERT_TRUE(showActive(*menu));
    const QStringList& order = GetParam().tabOrder;
    EXPECT_EQ(tabOrderFrom(*menu, order.front().toLatin1().constData()), order);
    menu->yearField()->setFocus();
    ExpectEveryTabStopNamed();
}

}  // namespace qv::test
