#pragma once
// The windows that record, from the customer card, a new call, sale or
// appointment for the customer shown, without opening the registers: one
// window configured three times (TfrmInserisciTel, TfrmInserisciReg,
// TfrmInserisciSca). The card fills the year and the customer's fields; the
// user completes the rest and presses "Applica e chiudi": the checks run in
// their order, one record is appended to the year's file under its lock, the
// save is confirmed once the record is on the disk, and the window closes.
// Only its two buttons close it: Return moves along the fields, Escape does
// nothing.
#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "common/records/RecordBuffer.h"
#include "common/records/YearlyFile.h"
#include "common/ui/card/CardForm.h"
#include "common/ui/card/YearlyHead.h"

class QLabel;

namespace qv {

// Step one of every save, the same in the three windows.
inline const QString kEntryYearMessage = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare l'anno solare utilizzando quattro cifre.");

// The customer's required fields, worded alike in the windows that have them.
inline const QString kEntryClienteRequired =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare cognome e nome del cliente.");
inline const QString kEntryCodFiscRequired =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il codice fiscale del cliente.");

inline const QString kNoAmount = QStringLiteral("0,00");

// The head's messages of steps two to eight: the day and month "della
// chiamata", the hour "della chiamata" or "dell'appuntamento", and the minutes
// in each window's own words.
YearlyHeadMessages EntryHeadMessages(const QString& of, const QString& hourOf, const QString& minutesEmpty,
                                     const QString& minutesShort);

struct RequiredField {
    int field;
    QString message;
};

// A field the window takes from the customer card: record field of the
// window's layout and field of the customer's record.
struct CustomerFill {
    int field;
    int customerField;
};

struct EntryWindowConfig {
    QString objectName;   // "frmInserisciTel"
    QString caption;      // window title
    QString instruction;  // lblIstruzioni
    QString heading;      // lblScadenzario
    const RecordLayout* layout = nullptr;
    YearlyRegister reg = YearlyRegister::Calls;
    // Box 0 holds the date and the time; the window's fields follow in the
    // boxes they name, in the order Return walks them after the minutes.
    std::vector<CardBox> boxes;
    std::vector<CardField> fields;
    YearlyHeadMessages headMessages;
    std::vector<RequiredField> required;   // checked in this order, after the head
    int amountField = kNoField;            // an empty amount is stored as "0,00"
    std::vector<std::pair<int, QString>> designTexts;  // what a field shows at first
    std::vector<CustomerFill> fromCustomer;
    bool datedNow = true;  // false: day and month start empty, hours and minutes "00"
    int firstField = kNoField;             // the focus when shown
    std::function<void(RecordBuffer&)> completeRecord;  // fields no control shows
    QString savedMessage;                  // the confirmation
};

class EntryWindow : public QDialog {
    Q_OBJECT
public:
    EntryWindow(EntryWindowConfig config, QWidget* parent);
    ~EntryWindow() override;

    // The customer card's hand-over: the current year and the customer's
    // fields, each trimmed.
    void fillFrom(const RecordBuffer& customer);
    // Run by the opener just before showing: the date and time (calls and
    // sales: now), centred, the focus on the first field.
    void opened();

    void btnChiudiClick();
    void btnAnnullaClick();

    CardForm& form() { return *form_; }
    const CardForm& form() const { return *form_; }
    // The hidden path of the year's file and the number of the record
    // appended, both empty until a save.
    QString file() const;
    QString position() const;

    // Escape and the window manager's close: the window stays.
    void reject() override;

private:
    QLabel* hidden(const char* name) const;
    std::vector<CardRule> fieldChecks() const;
    // Appends the record; false when the file work failed (already said).
    bool append();

    EntryWindowConfig config_;
    std::unique_ptr<YearlyHead> head_;
    std::unique_ptr<CardForm> form_;
};

// The customer's part of the calls and sales windows, the same in both:
// customer, fiscal code, zone, mobile, preferred contact, e-mail, operator,
// notes, each on its record field of the window's layout.
struct CustomerPartFields {
    int cliente, codFisc, zona, telCel, recapito, email, operatore, note;
};
std::vector<CardField> CustomerPart(const CustomerPartFields& f, int customerBox, int otherBox);
// What the card fills there: name, fiscal code, zone, mobile, e-mail and
// preferred contact.
std::vector<CustomerFill> CustomerPartFills(const CustomerPartFields& f);

}  // namespace qv
