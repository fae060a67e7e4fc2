#include "common/platform/Desktop.h"

#include "common/platform/SeamSlot.h"

#include <QProcess>
#include <QStringList>

namespace qv {

namespace {
class XdgDesktop final : public Desktop {
public:
    void open(const QString& argument) override {
        // Started directly with an argument list: quotes, ";" or "$(...)" in
        // the text stay text. The outcome is not reported.
        QProcess::startDetached(QStringLiteral("xdg-open"), QStringList{argument});
    }
};
using Slot = SeamSlot<Desktop, XdgDesktop>;
}  // namespace

Desktop& desktop() { return Slot::get(); }

void setDesktop(Desktop* d) { Slot::set(d); }

}  // namespace qv
