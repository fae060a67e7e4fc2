#pragma once
// The product card's calculations, free of widgets: the price with VAT
// ("Calcola"), the price without VAT ("Scorpora"), the stock value ("Calcola
// valore"), the stock dialog's total and the numbers a save normalises. They
// take and give the fields' texts; a text that is not a number makes the
// calculation fail and changes nothing.
//
// Every computed amount goes through its 15-digit text before it is rounded
// to two decimals: price 0,67 at 50% is "1,005", which rounds to 1,00 as the
// office has always seen it (the raw double would give 1,01).
#include <QString>
#include <optional>

namespace qv {

// Price without VAT, VAT percent, price with VAT.
struct PriceTexts {
    QString prezzo;
    QString percIva;
    QString prezzoConIva;
    bool operator==(const PriceTexts&) const = default;
};

// Unit cost, stock, stock value.
struct ValueTexts {
    QString costo;
    QString giacenza;
    QString valore;
    bool operator==(const ValueTexts&) const = default;
};

// What the buttons leave after a failed calculation.
inline const PriceTexts kPriceReset{QStringLiteral("0,00"), QStringLiteral("0"), QStringLiteral("0,00")};
inline const ValueTexts kValueReset{QStringLiteral("0,00"), QStringLiteral("0"), QStringLiteral("0,00")};

// A value as an amount: its 15-digit text read back, rounded to two decimals,
// written again and given at least two decimals.
QString AmountText(double value);

// "Calcola": blank texts become "0,00", "0", "0,00"; the price with VAT
// (which must be a number too, though its value is not used) becomes price +
// price x VAT / 100 as an amount.
std::optional<PriceTexts> CalcolaPrezzo(PriceTexts in);
// "Scorpora": blank VAT and price with VAT become "0" and "0,00"; the price
// becomes price with VAT x 100 / (100 + VAT) as an amount, the VAT its number
// text ("05" becomes "5"); the price with VAT keeps its text.
std::optional<PriceTexts> ScorporaPrezzo(PriceTexts in);
// "Calcola valore": blank texts become "0,00", "0", "0,00"; the value becomes
// cost x stock as an amount.
std::optional<ValueTexts> CalcolaValore(ValueTexts in);

// The stock dialog's total: stock plus or minus the quantity, as a number
// text, not rounded (blank texts count as "0").
std::optional<QString> StockTotal(const QString& stock, const QString& quantity, bool subtract);

// The numbers of a product card as a save stores them.
struct ProductNumbers {
    QString giacenza;
    QString sottoscorta;
    QString percIva;
    QString costo;
    QString valore;
    QString prezzo;
    QString prezzoConIva;
    bool operator==(const ProductNumbers&) const = default;
};

// Which step of a save found a text that is not a number.
enum class SaveRefusal { Stock, Price, Value };

struct SaveNumbers {
    ProductNumbers texts;                 // what to store, when nothing is refused
    std::optional<SaveRefusal> refusal;   // the step that failed
    int badField = -1;                    // the first field (product::Field) that is not a number
};

// A save's steps in order: blank texts get their defaults ("0" for stock,
// threshold and VAT, "0,00" for the amounts); stock and threshold are
// rounded to whole numbers (the VAT is not); then "Calcola" and "Calcola
// valore". The first step that meets a text that is not a number refuses.
SaveNumbers PrepareProductNumbers(const ProductNumbers& in);

}  // namespace qv
