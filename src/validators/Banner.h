#pragma once
// The banner across the top of the identifier check dialogs: drawn here, so
// the program ships no picture files for it.
#include <QPixmap>
#include <QSize>
#include <QString>

namespace qv {

QPixmap DrawCheckBanner(const QSize& size, const QString& heading);

}  // namespace qv
