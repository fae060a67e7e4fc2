#pragma once
// The shell's single-instance windows, created at start-up.
namespace qv {

class TfrmPassword;
class TfrmCambiaPassword;

extern TfrmPassword* frmPassword;
extern TfrmCambiaPassword* frmCambiaPassword;

}  // namespace qv
