/*
 * Puts the XSelection seam over the clipboard's selection mode, where xSelection() returns the
 * selection SeamSlot holds and setXSelection hands SeamSlot a replacement such as a test double.
 */
#include "common/ui/input/XSelection.h"

#include <QClipboard>
#include <QGuiApplication>

#include "common/platform/SeamSlot.h"

namespace qv {

namespace {
class PlatformSelection final : public XSelection {
public:
    bool available() const override { return QGuiApplication::clipboard()->supportsSelection(); }
    QString text() const override { return QGuiApplication::clipboard()->text(QClipboard::Selection); }
};
using Slot = SeamSlot<XSelection, PlatformSelection>;
}  // namespace

XSelection& xSelection() { return Slot::get(); }

void setXSelection(XSelection* selection) { Slot::set(selection); }

}  // namespace qv
