#pragma once
// Gives the keyboard back to a window once a modal window it opened has
// closed, whichever way it closed: the window is raised and activated, and
// the focus goes back to the control that had it. A window manager does not
// always do so by itself, and keys then go nowhere.
//
//   { const FocusReturn back(this); dialogs().exec(window); }
#include <QPointer>
#include <QWidget>

namespace qv {

class FocusReturn {
public:
    // Remembers the window of `opener` and its focused control.
    explicit FocusReturn(QWidget* opener);
    ~FocusReturn();
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;
};

}  // namespace qv
