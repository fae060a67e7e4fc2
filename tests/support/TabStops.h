#pragma once
// Tab stops as a keyboard user and a screen reader meet them: the order Tab
// walks, and the name each stop is announced by.
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QSet>
#include <QStringList>
#include <QWidget>
#include <algorithm>

#include <gtest/gtest.h>

#include "support/Widgets.h"

namespace qv::test {

// The name a screen reader announces a stop by: its accessible name, unless
// that is only its value (Qt names a combo box by its value on Linux), else
// the names of the labels that label it. The group box round it is no name:
// it is said as the group.
inline QString stopName(QWidget* stop) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(stop);
    if (!a) return {};
    const QString name = a->text(QAccessible::Name);
    if (!name.trimmed().isEmpty() && name != a->text(QAccessible::Value)) return name;
    QStringList labels;
    for (const auto& [label, relation] : a->relations(QAccessible::Label)) {
        if (qobject_cast<QLabel*>(label->object())) labels << label->text(QAccessible::Name);
    }
    return labels.join(QLatin1Char(' ')).trimmed();
}

// The title of the group box a stop sits in; empty for none.
inline QString groupOf(const QWidget* stop) {
    for (const QWidget* p = stop->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        if (const auto* box = qobject_cast<const QGroupBox*>(p)) return box->title();
    }
    return {};
}

// Every stop Tab walks from the focus round to it has a name of its own: a
// word (not a lone ":"), not merely its value, and no other stop of its group
// and kind with that name and that description (two "Apri" buttons are told
// apart by what they open; the "Trova" box from the "Trova" button by kind).
inline void ExpectEveryTabStopNamed() {
    const QList<QWidget*> stops = tabStops();
    ASSERT_GT(stops.size(), 1);
    QSet<QString> seen;
    for (QWidget* stop : stops) {
        QWidget* control = announced(stop);
        const QString name = stopName(control);
        const std::string what = std::string(control->metaObject()->className()) + " " + control->objectName().toStdString();
        EXPECT_TRUE(std::any_of(name.begin(), name.end(), [](QChar c) { return c.isLetter(); }))
            << what << " is named \"" << name.toStdString() << '"';
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
        const QString key = groupOf(control) + QLatin1Char('\n') + name + QLatin1Char('\n') +
                            (a ? a->text(QAccessible::Description) + QString::number(a->role()) : QString());
        EXPECT_FALSE(seen.contains(key)) << what << " shares its name with another stop: " << name.toStdString();
        seen.insert(key);
    }
}

// The object names of the stops Tab walks from the named control round to it.
inline QStringList tabOrderFrom(QWidget& window, const char* first) {
    QWidget* start = child(window, first);
    if (!start) return {};
    start->setFocus();
    QStringList names;
    for (QWidget* stop : tabStops()) names << announced(stop)->objectName();
    return names;
}

}  // namespace qv::test
