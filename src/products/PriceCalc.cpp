/*
 * Runs the product card's calculations on field texts. Each public function first turns blank
 * texts into defaults and parses every text with ParseNumber. It fails with nullopt when a text is
 * not a number or the result is not finite; otherwise it writes the result back as an amount
 * through AmountText. PrepareProductNumbers chains the same steps in the order a save needs:
 * defaults, whole-number stock and threshold, a width check, CalcolaPrezzo, then CalcolaValore. It
 * records which step refused and, when it can, which field.
 */
#include "products/PriceCalc.h"

#include <cmath>

#include "common/records/ProductRecord.h"
#include "common/text/Numbers.h"
#include "common/text/Text.h"

namespace qv {

namespace {

const QString kZero = QStringLiteral("0");
const QString kZeroAmount = QStringLiteral("0,00");

// Only empty or all-blank text is replaced; text that is not a number is left for ParseNumber to
// reject.
void defaultIfBlank(QString& text, const QString& value) {
    if (Trim(text).isEmpty()) text = value;
}

// A division by zero or an overflow fails rather than storing a non-number.
std::optional<QString> finiteAmount(double value) {
    // std::isfinite rejects both infinity and NaN. For example, ScorporaPrezzo with VAT -100
    // divides by 100 + (-100) = 0.
    if (!std::isfinite(value)) return std::nullopt;
    return AmountText(value);
}

}  // namespace

QString AmountText(double value) {
    // Writing the value out and reading it back keeps only the digits FormatNumber writes, so the
    // rounding works on the value as printed. If the text cannot be read back, the amount becomes
    // 0.
    const std::optional<double> back = ParseNumber(FormatNumber(value));
    return CompleteAmount(FormatNumber(Rounder(back.value_or(0), 2)));
}

std::optional<PriceTexts> CalcolaPrezzo(PriceTexts in) {
    defaultIfBlank(in.prezzo, kZeroAmount);
    defaultIfBlank(in.percIva, kZero);
    defaultIfBlank(in.prezzoConIva, kZeroAmount);
    // The price with VAT is parsed only to check that it is a number; its value is overwritten
    // below.
    const auto p = ParseNumber(in.prezzo);
    const auto v = ParseNumber(in.percIva);
    if (!p || !v || !ParseNumber(in.prezzoConIva)) return std::nullopt;
    // Price 100 at VAT 22 gives 100 + 100 x 22 / 100 = 122, which AmountText turns into the stored
    // amount text.
    const auto gross = finiteAmount(*p + *p * *v / 100);
    if (!gross) return std::nullopt;
    in.prezzoConIva = *gross;
    return in;
}

std::optional<PriceTexts> ScorporaPrezzo(PriceTexts in) {
    defaultIfBlank(in.percIva, kZero);
    defaultIfBlank(in.prezzoConIva, kZeroAmount);
    const auto v = ParseNumber(in.percIva);
    const auto gross = ParseNumber(in.prezzoConIva);
    if (!v || !gross) return std::nullopt;
    // The reverse of CalcolaPrezzo: 122 with VAT 22 gives 122 x 100 / 122 = 100.
    const auto net = finiteAmount(*gross * 100 / (100 + *v));
    if (!net) return std::nullopt;
    in.prezzo = *net;
    // Only ScorporaPrezzo rewrites the VAT text, into its number form.
    in.percIva = FormatNumber(*v);
    return in;
}

std::optional<ValueTexts> CalcolaValore(ValueTexts in) {
    defaultIfBlank(in.costo, kZeroAmount);
    defaultIfBlank(in.giacenza, kZero);
    defaultIfBlank(in.valore, kZeroAmount);
    const auto cost = ParseNumber(in.costo);
    const auto stock = ParseNumber(in.giacenza);
    if (!cost || !stock) return std::nullopt;
    // Cost 2,5 with stock 4 gives a value of 10.
    const auto value = finiteAmount(*cost * *stock);
    if (!value) return std::nullopt;
    in.valore = *value;
    return in;
}

std::optional<QString> StockTotal(const QString& stock, const QString& quantity, bool subtract) {
    // A blank stock or quantity counts as zero. The result is not rounded, and subtracting more
    // than the stock gives a negative total.
    const auto s = ParseNumber(Trim(stock).isEmpty() ? kZero : stock);
    const auto q = ParseNumber(Trim(quantity).isEmpty() ? kZero : quantity);
    if (!s || !q) return std::nullopt;
    return FormatNumber(subtract ? *s - *q : *s + *q);
}

SaveNumbers PrepareProductNumbers(const ProductNumbers& in) {
    using namespace product;
    // An empty refusal with badField -1 means the texts can be stored.
    SaveNumbers out{in, std::nullopt, -1};
    ProductNumbers& t = out.texts;
    defaultIfBlank(t.giacenza, kZero);
    defaultIfBlank(t.sottoscorta, kZero);
    defaultIfBlank(t.percIva, kZero);
    defaultIfBlank(t.costo, kZeroAmount);
    defaultIfBlank(t.valore, kZeroAmount);
    defaultIfBlank(t.prezzo, kZeroAmount);
    defaultIfBlank(t.prezzoConIva, kZeroAmount);
    // Marks the failed step, then points badField at the first listed field that does not parse.
    // If every listed field parses (the step failed only on a non-finite result), badField stays
    // -1. The copy returned still holds the texts as far as they were normalised.
    const auto refuse = [&out](SaveRefusal step, std::initializer_list<std::pair<const QString*, int>> fields) {
        out.refusal = step;
        for (const auto& [text, field] : fields) {
            if (!ParseNumber(*text)) {
                out.badField = field;
                break;
            }
        }
        return out;
    };

    // Stock and threshold are rewritten in place as whole numbers. The later value calculation
    // therefore uses the rounded stock.
    for (QString* whole : {&t.giacenza, &t.sottoscorta}) {
        const auto n = ParseNumber(*whole);
        // Both fields are listed whichever one failed. Stock is checked first and is already
        // rewritten as a number by the time the threshold is checked, so the scan still finds the
        // field that is really bad.
        if (!n) return refuse(SaveRefusal::Stock, {{&t.giacenza, Giacenza}, {&t.sottoscorta, Sottoscorta}});
        *whole = FormatNumber(Rounder(*n, 0));
    }
    // The stock dialog can add past the field's width; the record would keep
    // only the first digits of the stock.
    for (const auto& [whole, field] : {std::pair{&t.giacenza, Giacenza}, std::pair{&t.sottoscorta, Sottoscorta}}) {
        // The check is on the character count after rounding, against each field's record width.
        if (whole->size() > kProductLayout.width(field)) {
            out.refusal = SaveRefusal::Stock;
            out.badField = field;
            return out;
        }
    }
    // Run on the texts after defaults and rounding, so a blank price becomes "0,00" before it is
    // parsed.
    const auto price = CalcolaPrezzo({t.prezzo, t.percIva, t.prezzoConIva});
    if (!price) {
        return refuse(SaveRefusal::Price, {{&t.prezzo, Prezzo}, {&t.percIva, PercIva}, {&t.prezzoConIva, Prezzo_con_Iva}});
    }
    const auto value = CalcolaValore({t.costo, t.giacenza, t.valore});
    if (!value) return refuse(SaveRefusal::Value, {{&t.costo, Costo}, {&t.giacenza, Giacenza}});
    // The results go into out.texts only after both calculations succeed, so a refusal never
    // leaves a new price with VAT paired with an old value.
    t.prezzoConIva = price->prezzoConIva;
    t.valore = value->valore;
    return out;
}

}  // namespace qv
