#pragma once
// What a customer's summary reads from a year's file, without widgets: the
// lines of the records whose fiscal code is the customer's, in file order,
// and for the summaries of amounts their total. Runs on a fill's worker.
#include <QString>
#include <QtGlobal>

#include "common/platform/FillProgress.h"
#include "common/search/ResultLines.h"
#include "common/search/Search.h"

namespace qv {

struct CustomerSummarySpec {
    const RecordLayout* layout = nullptr;
    int codeField = 0;       // the stored fiscal code
    LineBuilder line;
    int amountField = -1;    // summed; -1: the lines are counted
};

struct CustomerSummary {
    ResultLines lines;     // file order
    double total = 0;      // the amounts that are numbers, added in file order
    qint64 badAmounts = 0;  // listed records whose amount is not a number, left out of the total
};

// The records whose trimmed code equals the trimmed `code` exactly: the whole
// code, with the same case. An empty code matches nothing.
RecordFilter SameFiscalCode(const RecordLayout& layout, int codeField, const QString& code);

// Reads the file at path (created empty when missing). A file that cannot be
// opened or read throws (ArchiveError); a blank amount adds nothing, as the
// money fields read it.
CustomerSummary LoadCustomerSummary(const QString& path, const CustomerSummarySpec& spec, const QString& code,
                                    FillProgress* progress = nullptr);

// The total as the window shows and prints it: "€ " and the money text of the
// sum (through its 15-digit text, rounded to four decimals, at least two).
QString AmountTotalText(double total);

// The warning after a load that left amounts out of the total.
QString BadAmountsMessage(qint64 count);

}  // namespace qv
