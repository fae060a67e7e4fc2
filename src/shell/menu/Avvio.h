#pragma once
class QApplication;
namespace qv {
// Sets the format settings, creates the single-instance windows, shows the
// login window and runs the event loop until the program is terminated.
int RunProgram(QApplication& app);
}  // namespace qv
