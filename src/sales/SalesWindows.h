#pragma once
// The sales register's single-instance windows, for the window set: the sales
// card, the sales year menu (under the main menu's sales tile), the profit
// summary's selection window and the revenue chart's year menu (under the
// revenue tile), created hidden at start-up and freed at the end.
namespace qv {

void CreateSalesWindows();
void DestroySalesWindows();

}  // namespace qv
