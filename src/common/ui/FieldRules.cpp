// Temporary: the rules are being written; these keep the build linking.
#include "common/ui/FieldRules.h"

#include <QKeyEvent>
#include <QLabel>
#include <QWidget>

namespace qv {

void applyFieldRule(QWidget*, const FieldSpec&) {}
QWidget* highlightFrame(const QWidget*) { return nullptr; }
bool FilterNumericKeys(const QKeyEvent&, bool) { return true; }
QString FormatMoneyText(const QString& text) { return text; }
QString FormatQuantityText(const QString& text) { return text; }
const QStringList& PickListValues(PickList) {
    static const QStringList none;
    return none;
}
QString ValidatePickList(const QString& text, PickList) { return text; }
void setHint(QWidget*, const QString&) {}
void installStatusHints(QWidget*, QLabel*, const QList<QWidget*>&) {}

}  // namespace qv
