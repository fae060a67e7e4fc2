/*
 * Reads one year's file for a customer's summary. SameFiscalCode builds a filter that compares the
 * code field's bytes with the encoded trimmed code. GatherLines collects the lines of matching
 * records, plus the amount texts when an amount field is set, and LoadCustomerSummary sums those
 * texts. The last two functions format the total and the warning for amounts left out.
 */
#include "customer_actions/CustomerSummary.h"

#include "common/records/RecordLayout.h"
#include "common/text/Numbers.h"
#include "common/text/Text.h"
#include "common/text/TextField.h"
#include "common/text/Win1252.h"
#include "common/ui/input/FieldRules.h"

namespace qv {

RecordFilter SameFiscalCode(const RecordLayout& layout, int codeField, const QString& code) {
    const QString wanted = Trim(code);
    // A code no record can hold (empty, or with characters outside the
    // files' character set) lists nothing.
    if (wanted.isEmpty() || !IsWin1252(wanted)) return [](const char*) { return false; };
    // The code is encoded once and captured by value, so the filter stays valid after this
    // function returns.
    const QByteArray bytes = EncodeWin1252(wanted);
    const int offset = layout.offset(codeField);
    const int width = layout.width(codeField);
    return [bytes, offset, width](const char* record) { return TextFieldBytes(record + offset, width) == bytes; };
}

CustomerSummary LoadCustomerSummary(const QString& path, const CustomerSummarySpec& spec, const QString& code,
                                    FillProgress* progress) {
    ResultLinesBuilder lines;
    GatheredField amounts{spec.amountField, {}};
    GatherLines(path, *spec.layout, SameFiscalCode(*spec.layout, spec.codeField, code), spec.line, lines, progress,
                spec.amountField >= 0 ? &amounts : nullptr);
    CustomerSummary out;
    out.lines = std::move(lines).asAdded();
    for (const QString& text : amounts.texts) {
        // Worked example: the texts "12", " " and "x" give total 12 and badAmounts 1. The blank
        // text counts neither way.
        if (Trim(text).isEmpty()) continue;
        if (const std::optional<double> value = ParseNumber(text)) {
            out.total += *value;
        } else {
            ++out.badAmounts;
        }
    }
    return out;
}

QString AmountTotalText(double total) { return QStringLiteral("€ ") + FormatMoneyText(FormatNumber(total)); }

QString BadAmountsMessage(qint64 count) {
    // One bad amount gets the singular sentence; any other count fills %1, so 3 reads "di 3
    // schede".
    if (count == 1) {
        return QStringLiteral("Attenzione: l'importo di una scheda in elenco non è un numero valido e non è stato "
                              "sommato al totale.\n\r\n\rCorreggerlo nel registro per includerlo nel totale.");
    }
    return QStringLiteral("Attenzione: gli importi di %1 schede in elenco non sono numeri validi e non sono stati "
                          "sommati al totale.\n\r\n\rCorreggerli nel registro per includerli nel totale.")
        .arg(count);
}

}  // namespace qv
