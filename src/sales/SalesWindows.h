#pragma once
// The sales register's single-instance windows, for the window set: the sales
// card, the sales year menu (under the main menu's sales tile) and the profit
// summary's selection window, created hidden at start-up and freed at the end.
namespace qv {

void CreateSalesWindows();
void DestroySalesWindows();

}  // namespace qv
