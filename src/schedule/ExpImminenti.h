#pragma once
// The deadline grids of the schedule's start screen, one design in three
// windows: the imminent deadlines of the current year (TfrmExpImminenti), the
// deadlines of a day (TfrmExpGiornaliere) and of that day's month
// (TfrmExpMensili). Each shows whole records in date and time order, "N."
// numbering them in file order, and exports them to a spreadsheet file.
#include <QDate>

#include "common/ui/lists/ExportWindow.h"

namespace qv {

class TfrmExpImminenti : public ExportWindow {
    Q_OBJECT
public:
    // today: whose year's file is read and whose imminence is judged.
    explicit TfrmExpImminenti(const QDate& today, QWidget* parent = nullptr);
};

class TfrmExpGiornaliere : public ExportWindow {
    Q_OBJECT
public:
    // day: the calendar's date, whose year's file is read.
    explicit TfrmExpGiornaliere(const QDate& day, QWidget* parent = nullptr);
};

class TfrmExpMensili : public ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpMensili(const QDate& day, QWidget* parent = nullptr);
};

// The start screen's buttons: a fresh grid, filled and sorted, shown
// modally, freed.
void OpenImminentDeadlines(QWidget* parent);
void OpenDayDeadlines(QWidget* parent, const QDate& day);
void OpenMonthDeadlines(QWidget* parent, const QDate& day);

}  // namespace qv
