#pragma once
// The schedule's confirmation and payment lists over the open year's file, one
// design in three windows, each listing in file order the records whose flag
// says so: appointments awaiting confirmation (TfrmDaConfermare), payments to
// make (TfrmConfermati) and payments made (TfrmNonConfermati). A double click
// loads the chosen record into the schedule card.
#include <QString>

#include "common/ui/lists/ListWindow.h"

namespace qv {

inline const QString kDaConfermareTitle = QStringLiteral("Riepilogo appuntamenti da confermare");
inline const QString kDaEffettuareTitle = QStringLiteral("Riepilogo pagamenti da effettuare");
inline const QString kEffettuatiTitle = QStringLiteral("Riepilogo pagamenti effettuati");

// fileName: the year's file, in the program folder ("2024.sca").
class TfrmDaConfermare : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmDaConfermare(const QString& fileName, QWidget* parent = nullptr);
};

// The payments still TO MAKE, whatever the name says.
class TfrmConfermati : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmConfermati(const QString& fileName, QWidget* parent = nullptr);
};

// The payments MADE, whatever the name says.
class TfrmNonConfermati : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmNonConfermati(const QString& fileName, QWidget* parent = nullptr);
};

// The card's commands: a fresh list, filled, shown modally, freed.
void OpenDaConfermare(QWidget* parent, const QString& fileName);
void OpenDaEffettuare(QWidget* parent, const QString& fileName);
void OpenEffettuati(QWidget* parent, const QString& fileName);

}  // namespace qv
