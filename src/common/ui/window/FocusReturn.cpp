/*
 * Records the opener's window and its focused widget; on destruction it raises that window and
 * restores focus if the widget is still usable.
 */
#include "common/ui/window/FocusReturn.h"

namespace qv {

FocusReturn::FocusReturn(QWidget* opener) {
    if (!opener) return;
    window_ = opener->window();
    focus_ = window_->focusWidget();
}

FocusReturn::~FocusReturn() {
    if (!window_ || !window_->isVisible()) return;
    window_->raise();
    window_->activateWindow();
    if (focus_ && focus_->isVisible() && focus_->isEnabled() && window_->isAncestorOf(focus_)) {
        focus_->setFocus(Qt::ActiveWindowFocusReason);
    }
}

}  // namespace qv
