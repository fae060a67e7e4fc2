#include "common/Desktop.h"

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
XdgDesktop& xdg() {
    static XdgDesktop d;
    return d;
}
Desktop*& current() {
    static Desktop* active = &xdg();
    return active;
}
}  // namespace

Desktop& desktop() { return *current(); }

void setDesktop(Desktop* d) { current() = d ? d : &xdg(); }

}  // namespace qv
