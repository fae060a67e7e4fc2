#pragma once
// The calls register's single-instance windows: the card, its year menu and
// the chart's year menu, created hidden by the window set; the two menus sit
// under the main menu's calls and call-chart tiles.
namespace qv {

void CreateCallsWindows();
void DestroyCallsWindows();

}  // namespace qv
