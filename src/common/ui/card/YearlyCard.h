#pragma once
// The register cards of the yearly files (calls, sales): a card whose first
// rows are the date and time head, whose file is the year's file that the
// year menu names in the hidden lblFile, whose save judges the head around
// the card's own checks, and whose customer's data come from the customer
// picker. Each card gives its register, its own rows and checks:
//
//   TfrmRegistro::TfrmRegistro(QWidget* parent)
//       : YearlyCardWindow({.reg = YearlyRegister::Sales, .yearCaption = kSalesCaption,
//                           .messages = kSaleHeadMessages, .dateBox = DateBox, .timeBox = TimeBox,
//                           .customerMarker = Marker::Registro, .customer = {...}}, parent) {
//       CardWindowSpec spec;
//       ...
//       spec.fields = withHead(fieldTable());   // fieldTable() uses customerRows(...)
//       spec.commands = registerCommands(QStringLiteral("vendite"));
//       buildYearly(std::move(spec), {required(sale::Codice, ...), ...});
//   }
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "common/records/YearlyFile.h"
#include "common/ui/card/CardWindow.h"
#include "common/ui/card/YearlyHead.h"

namespace qv {

class ListingWindow;

// The record fields of the customer's data on the card.
struct YearlyCustomerFields {
    int cliente;
    int codFisc;
    int zona;
    int recapito;
    int telCel;
    int email;
    int pagamento = kNoField;  // a card that also takes the customer's payment method
};

struct YearlyCardSpec {
    YearlyRegister reg = YearlyRegister::Calls;
    QString yearCaption;  // before the year: " Quorvane 3.0 - Registro vendite anno "
    YearlyHeadMessages messages;
    int dateBox = 0;  // the form's boxes of the date row and of the time row
    int timeBox = 1;
    // The customer picker's marker for this card ("chiamate", "registro") and
    // the fields it fills.
    QString customerMarker;
    YearlyCustomerFields customer;
};

class YearlyCardWindow : public CardWindow {
    Q_OBJECT
public:
    // The year menu's hand-over: the year's file (program folder, year,
    // extension), the caption and the year label, from the trimmed year.
    void openYear(const QString& year);
    // Shown by the year menu: a new card dated now, maximised.
    void showFromYearMenu();

    // The hidden path of the year's file and the year label, trimmed.
    QString file() const;
    QString year() const;
    // The year's file name in the program folder ("2024.ven").
    QString fileName() const;

    // The commands every yearly card has, each card running its own windows.
    virtual void cmdTrovaClick() = 0;
    virtual void cmdAnteprimaClick() = 0;
    virtual void cmdStampaClick() = 0;
    virtual void cmdEsportaClick() = 0;
    virtual void cmdRiepGiornalieroClick() = 0;
    virtual void cmdRiepMensileClick() = 0;
    virtual void cmdRiepAnnualeClick() = 0;
    // The customer picker, under the card's marker.
    void impClienteClick();

protected:
    YearlyCardWindow(YearlyCardSpec yearly, QWidget* parent);
    ~YearlyCardWindow() override;

    const YearlyHead& head() const { return *head_; }
    // The head's rows (day, month, year with the today picture, hours,
    // minutes with the now picture), then the card's own, then lblFile.
    std::vector<CardField> withHead(std::vector<CardField> own) const;
    // The customer's rows: the name with the customer picker's picture, the
    // fiscal code with its check button, zone, preferred contact, mobile
    // phone, and the e-mail address with what stands beside it.
    std::vector<CardField> customerRows(int box, std::function<void()> checkFiscalCode,
                                        std::vector<CardButton> besideEmail = {});
    // Those commands as groups of the bar: search; preview and print; the
    // export and the daily, monthly and yearly listings, whose hints name
    // what the register holds ("vendite").
    std::vector<std::vector<CardCommand>> registerCommands(const QString& records);
    // Builds the card with the yearly parts of its spec: the file from
    // lblFile; the head's field checks, the card's own, then the month and
    // the date; the head's start of a save; a new card dated now (then the
    // card's own reset); the focus on the day; Duplicate emptying the date
    // and time; the customer picker's hand-back into the customer's fields.
    void buildYearly(CardWindowSpec spec, std::vector<CardRule> ownChecks);
    // Runs one of the card's listings; the daily and monthly ones show the
    // card's year on their selection.
    void openListing(ListingWindow& window);

private:
    YearlyCardSpec yearly_;
    std::unique_ptr<YearlyHead> head_;
};

}  // namespace qv
