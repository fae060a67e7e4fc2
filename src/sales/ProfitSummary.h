#pragma once
// The profit summary's rules, without widgets: which sales of a year's file
// fall in an interval and pass the customer and article filters, their lines
// sorted as text, and the sum of their amounts; the texts the list window
// shows and prints.
#include <QDate>
#include <QString>
#include <QStringList>

#include "common/platform/FillProgress.h"
#include "common/records/RecordBuffer.h"
#include "common/search/ResultLines.h"
#include "common/search/Search.h"

namespace qv {

// "Data: " date (10), "  Ora: " time (5), "  Cod. art. " code (20), "  € "
// amount (12), "  Cliente: " customer (25), "  CF: " fiscal code (16),
// "  Tel. " and the whole trimmed preferred contact.
const LineBuilder& ProfitLine();
QString BuildProfitLine(const RecordBuffer& record);

struct ProfitQuery {
    QString fiscalCode;  // txtCliente as typed
    QString article;     // txtTarga as typed, blanks included
    QDate from;          // both ends included
    QDate to;
};

// How many filters take part (0, 1 or 2): those whose trimmed text is filled.
int FilledProfitFilters(const ProfitQuery& query);

struct ProfitSummary {
    ResultLines lines;  // sorted as text, without regard to case: day first
    double total = 0;   // the amounts added as read
};

// One pass over the sales file at path (created empty when missing; one that
// exists but cannot be opened is a failure, never replaced). A sale is listed when every filled filter
// occurs in its field (the fiscal code in CodFisc, the article in Codice,
// letters A-Z without regard to case) and its date lies in the interval. A
// sale that passes the filters but whose date, or (when in the interval)
// amount, is not what the card stores stops the summary with ArchiveError:
// a total that left it out would look complete.
// The amounts are added in file order.
ProfitSummary SumProfits(const QString& path, const ProfitQuery& query, FillProgress* progress = nullptr);

// The total as an amount: rounded to four decimals, with at least two
// ("0,00" for none).
QString ProfitTotalText(double total);
// "Dal   " start "   al   " end.
QString ProfitIntervalText(const QString& from, const QString& to);
// The printed list's title, for the fiscal code shown over the list.
QString ProfitPrintTitle(const QString& fiscalCodeShown);
// The list's lines, then the separator, the interval and the total.
QStringList ProfitPrintLines(const QStringList& lines, const QString& interval, const QString& total);

}  // namespace qv
