#pragma once
// Driving a yearly register's listing windows as a person does: a card
// button opens the window, the selection is chosen, and the grid is read as
// it shows (every cell, the headers and the column widths), with its export
// when asked.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <functional>

#include "common/reports/SpreadsheetGrid.h"
#include "common/ui/lists/ListingWindow.h"
#include "support/Fakes.h"
#include "support/UnreadableExport.h"
#include "support/Widgets.h"

namespace qv::test {

struct ListingSeen {
    QList<QStringList> rows;  // every cell, "N." first
    QStringList headers;
    QList<int> widths;
    QString year;  // the selection panel's year, when it has one

    // One column of every row.
    QStringList column(int c) const {
        QStringList out;
        for (const QStringList& row : rows) out << row.value(c);
        return out;
    }
};

// Clicks `button` on `card` and reads the listing `window` it opens, after
// `choose` (the selection, or nothing) and, when asked, its export.
inline ListingSeen OpenListingFrom(FakeDialogs& dialogs, QWidget& card, const char* button, const char* window,
                                   const std::function<void(ListingWindow&)>& choose = {}, bool exportIt = false) {
    ListingSeen seen;
    expectDialog(dialogs, QString::fromLatin1(window), [&](QDialog& d) {
        auto& w = static_cast<ListingWindow&>(d);
        if (w.lblAnno) seen.year = w.lblAnno->text();
        if (choose) choose(w);
        for (int r = 0; r < w.grid().rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < w.grid().columnCount(); ++c) row << w.grid().cell(r, c);
            seen.rows << row;
        }
        auto* view = child<QTableView>(d, "grdRecords");
        for (int c = 0; c < w.grid().columnCount(); ++c) {
            seen.headers << w.grid().headerData(c, Qt::Horizontal).toString();
            seen.widths << view->columnWidth(c);
        }
        if (exportIt) {
            dialogs.confirmAnswers = {true, false};
            click(d, "cmdEsporta");
        }
    });
    click(card, button);
    return seen;
}

// The selection panel's day (daily listing only) and month, then Visualizza.
inline void PickListingPeriod(ListingWindow& w, int day, int month) {
    if (w.cboGiorno) w.cboGiorno->setCurrentIndex(day - 1);
    w.cboSelezione->setCurrentIndex(month - 1);
    w.btnVisualizza->click();
}

// The card's four grid windows (RegisterListingKind order) over `yearFile`
// made unreadable: none of them exports (see UnreadableExport.h).
inline void ExpectNoListingOfAnUnreadableYearExports(FakeDialogs& dialogs, QWidget& card, const QString& yearFile,
                                                     const std::function<ListingConfig(RegisterListingKind)>& listing) {
    static const char* const buttons[] = {"cmdRiepGiornaliero", "cmdRiepMensile", "cmdRiepAnnuale", "cmdEsporta"};
    for (int k = 0; k < 4; ++k) {
        const ListingConfig c = listing(RegisterListingKind(k));
        std::function<void(ExportWindow&)> choose;
        if (c.period != ListingPeriod::Year) {
            choose = [](ExportWindow& w) { PickListingPeriod(static_cast<ListingWindow&>(w), 5, 3); };
        }
        ExpectUnreadableRegisterExportsNothing(
            dialogs, {c.window.objectName, yearFile, c.window.fileName, [&card, k] { click(card, buttons[k]); }, choose});
    }
}

}  // namespace qv::test
